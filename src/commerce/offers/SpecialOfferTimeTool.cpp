/*
 * Works out from stored dates which timed offer is live and how much of it is left; the object
 * itself holds no state. ShowGiftType picks the stage from the purchase dates, and ShowGiftWithKey
 * finds or opens the window. GetCanBuyTime opens nothing, so it has a current window to measure
 * only after ShowGiftType was asked.
 */
#include "commerce/offers/SpecialOfferTimeTool.h"

#include "core/data/GameConfigKey.h"
#include "core/util/CommonUtil.h"
#include "engine/scene/PerRun.h"

namespace orvandel {
namespace {

using namespace GameConfigKey;

PerRun<SpecialOfferTimeTool> instance;

bool IsSilencedBy(std::string_view purchaseKey) {
    return App::Prefs().HasKey(purchaseKey) &&
           CommonUtil::ReadLocalDate(purchaseKey).AddHours(EdgeTimeY) > CommonUtil::Now();
}

TimeSpan LeftOfWindow(std::string_view showTimeKey, int duration) {
    const DateTime end = CommonUtil::ReadLocalDate(showTimeKey).AddHours(duration);
    return end - CommonUtil::Now();
}

}  // namespace

SpecialOfferTimeTool& SpecialOfferTimeTool::Instance() { return *instance; }

ShowGift SpecialOfferTimeTool::ShowGiftType() {
    if (!App::Prefs().HasKey(BuyNewComeTime))
        return ShowGiftWithKey(ShowNewGiftTime, NewComeDuration, ShowGift::Common);
    if (IsSilencedBy(BuyNewComeTime) || IsSilencedBy(BuyAdvanceTime)) return ShowGift::None;
    return ShowGiftWithKey(ShowAdvanceGiftTime, AdvanceDuration, ShowGift::NoADS);
}

ShowGift SpecialOfferTimeTool::ShowGiftWithKey(std::string_view showTimeKey, int duration, ShowGift type) {
    if (const std::optional<DateTime> start = CommonUtil::StoredDate(showTimeKey)) {
        const DateTime now = CommonUtil::Now(), end = start->AddHours(duration);
        if (now < end) return type;
        // If windows lasted 2 hours and pauses 3, one begun at 10:00 would be live before 12:00
        // and paused through 15:00.
        if (now <= end.AddHours(EdgeTimeX)) return ShowGift::None;
    }
    // The new window starts at the moment of asking, not when the pause ended, so a player who was
    // away gets its full length.
    CommonUtil::NoteCurrentDatetime(showTimeKey);
    return type;
}

TimeSpan SpecialOfferTimeTool::GetCanBuyTime() {
    if (!App::Prefs().HasKey(BuyNewComeTime)) return LeftOfWindow(ShowNewGiftTime, NewComeDuration);
    return IsSilencedBy(BuyAdvanceTime) ? TimeSpan{} : LeftOfWindow(ShowAdvanceGiftTime, AdvanceDuration);
}

void SpecialOfferTimeTool::BuyNewCome() { CommonUtil::NoteCurrentDatetime(BuyNewComeTime); }

void SpecialOfferTimeTool::BuyAdvance() {
    // A missing count reads as 1, so the first purchase stores 2.
    App::Prefs().SetInt(ShowCount, App::Prefs().GetInt(ShowCount, 1) + 1);
    CommonUtil::NoteCurrentDatetime(BuyAdvanceTime);
}

}  // namespace orvandel
