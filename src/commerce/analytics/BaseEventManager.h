#pragma once

#include <string>
#include <string_view>

#include "engine/scene/PerRun.h"
#include "engine/storage/Value.h"

namespace orvandel {

/// Event parameters in the pair form, names and values in turn: `Pairs{"level", 3, "type", "tip"}`.
using Pairs = Value::List;

/// The one way out to the analytics services. It never reports a failure.
///
/// Parameters come as a map (`{{"level", 3}}`, or nothing), as `Pairs`, or as the text of a JSON object. The forms
/// differ in one thing: a product event carries "config_version" unless its parameters are `Pairs`.
class BaseEventManager {
public:
    /// The properties that travel with every product event.
    struct DynamicProp {
        static Value GetDynamicSuperProperties();
    };

    /// To the attribution, social and app-analytics services.
    static void Track(std::string_view eventName, const Value& eventParams = {});
    /// To product analytics only.
    static void TrackThinkingData(std::string_view eventName, const Value& eventParams = {});
    /// To all four.
    static void TrackIncludeTD(std::string_view eventName, const Value& eventParams = {});
    /// Null, with a warning, for a list of odd length.
    static Value ListToDic(const Pairs& paramList);

    // The player's properties in product analytics.
    static void TDSet(std::string_view name, const Value& value);
    static void TDSetOnce(std::string_view name, const Value& value);
    static void TDAdd(std::string_view name, const Value& value);
    static void TDLogin(std::string_view id);

    /// Starts product analytics, once a run; what is sent to it before then is lost.
    static void ThinkingAnalyticsInit();
    /// Asks whether app analytics can run here and, if so, starts it and the test groups.
    static void CheckFirebaseEnable();

    /// The package identifiers of those of our other games that are on the device.
    static Value::List ListOfInstalled();
    static void FbLogPurchase(std::string_view /*productId*/) {}

    static inline PerRun<bool> isTDInit;
    /// Nobody may call the app-analytics service until this is set.
    static inline PerRun<bool> firebaseEnable;
};

}  // namespace orvandel
