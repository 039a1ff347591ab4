#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/device/DateTime.h"
#include "engine/scene/Callback.h"
#include "engine/storage/Value.h"

// Every service answers on the main thread, and never inside the call that asked. Event parameters are objects.
namespace orvandel {

/// Hears what the attribution service finds out. Data comes as the text of a JSON object.
struct AttributionReceiver {
    Callback<const std::string&> onConversionDataSuccess;
    Callback<const std::string&> onConversionDataFail;
    Callback<const std::string&> onAppOpenAttribution;
    Callback<const std::string&> onAppOpenAttributionFailure;
};

/// Knows how the player came to install the game.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual void Init(std::string_view developerKey, std::string_view appId, AttributionReceiver receiver) = 0;
    /// Begins a session; the conversion data follows.
    virtual void Start() = 0;
    /// Takes text values only.
    virtual void SendEvent(std::string_view name, const Value& params) = 0;
    virtual std::string InstallId() = 0;
};

class SocialService {
public:
    virtual ~SocialService() = default;

    virtual void Init(Callback<> done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name, const Value& params) = 0;
};

struct FetchResult {
    enum class Status { Success, Failure, Pending };

    /// False when the fetch was cancelled or broke off.
    bool completed = true;
    Status status = Status::Success;
    /// Set when the failure was for asking too often.
    std::optional<DateTime> throttledUntil;
};

/// Counts events, and hands out the remote values that put players into test groups.
class AppAnalyticsService {
public:
    virtual ~AppAnalyticsService() = default;

    /// Nothing else may be called unless this answers that the service is available.
    virtual void CheckDependencies(Callback<bool> available) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    /// Takes text and number values only.
    virtual void LogEvent(std::string_view name, const Value& params) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;

    virtual void SetDefaults(Value defaults, Callback<> done) = 0;
    /// Never answered from a cache.
    virtual void Fetch(Callback<const FetchResult&> done) = 0;
    /// Puts the fetched values in force, at once.
    virtual void Activate() = 0;
    /// The value in force, else the default, else the empty text.
    virtual std::string RemoteValue(std::string_view key) const = 0;
};

struct ProductAnalyticsSettings {
    /// Keeps a developer's events apart from those of players.
    bool developerMode = false;
};

class ProductAnalyticsService {
public:
    virtual ~ProductAnalyticsService() = default;

    virtual void Start(ProductAnalyticsSettings settings) = 0;
    /// Lets the service report installs, starts and ends of its own accord.
    virtual void EnableAutoTrack() = 0;
    /// `provider` is asked at each event for properties that travel with it. The event's own come first.
    virtual void SetDynamicSuperProperties(std::function<Value()> provider) = 0;
    virtual void Track(std::string_view name, const Value& params) = 0;

    virtual void UserSet(std::string_view name, const Value& value) = 0;
    virtual void UserSetOnce(std::string_view name, const Value& value) = 0;
    virtual void UserAdd(std::string_view name, const Value& amount) = 0;
    virtual void Login(std::string_view accountId) = 0;
};

}  // namespace orvandel
