#pragma once

#include <string_view>

#include "core/data/StoredKeys.h"
#include "engine/device/DateTime.h"

namespace orvandel {

/// The timed offer that is live: none, the newcomer's or the advance one. Despite its name, that leaves ads on.
enum class ShowGift { None, Common, NoADS };

/// The calendar of the timed offers, kept wholly in the preferences. The newcomer's offer comes in windows with pauses
/// between them until it is bought; then the advance offer does. Each purchase is followed by a longer silence.
class SpecialOfferTimeTool {
public:
    static constexpr std::string_view ShowNewGiftTime = StoredKeys::ShowNewGiftTime;
    static constexpr std::string_view ShowAdvanceGiftTime = StoredKeys::ShowAdvanceGiftTime;
    static constexpr std::string_view BuyNewComeTime = StoredKeys::BuyNewComeTime;
    static constexpr std::string_view BuyAdvanceTime = StoredKeys::BuyAdvanceTime;
    static constexpr std::string_view ShowCount = StoredKeys::GiftShowCount;

    static SpecialOfferTimeTool& Instance();

    void Init() {}
    /// Asking opens the next window when one is due.
    ShowGift ShowGiftType();
    /// The same for one offer, whose window begins at the date under `showTimeKey` and lasts `duration` hours.
    ShowGift ShowGiftWithKey(std::string_view showTimeKey, int duration, ShowGift type);
    /// What is left of the latest window; negative once it has closed.
    TimeSpan GetCanBuyTime();

    void BuyNewCome();
    void BuyAdvance();
};

}  // namespace orvandel
