/*
 * Runs reward flights as routines on the host's component. For coins, the amount is held back from
 * the displays, then credited, and `needAddCount` keeps what the displays still lack. That debt is
 * shared by all coin flights of one host and is paid by each landing coin, by the end of a flight,
 * or by SettleDebt when the host hides or the app quits. Icon flights carry no debt.
 */
#include "home/wallet/AnimMoveTool.h"

#include <algorithm>
#include <optional>

#include "commerce/flags/ABTestManger.h"
#include "core/audio/AudioManager.h"
#include "core/data/CoinsManager.h"
#include "core/data/CommonConfig.h"
#include "core/data/GameUserData.h"
#include "core/ui/ExtensionMethod.h"
#include "engine/app/App.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace orvandel {
namespace {

using AnimType = AnimMoveTool::AnimType;

constexpr float kCoinSeconds = 1.2f;
constexpr float kIconSeconds = 1.5f;
constexpr float kIconFadeSeconds = 0.02f;

/// A copy that is yet to grow into view.
Node& Launch(Node& start, const Template& look, bool scattered) {
    Node& copy = start.Instantiate(look);
    copy.SetLocalScale(0.0f);
    // A sideways scatter keeps several copies from lying exactly on each other.
    copy.SetLocalPosition({scattered ? App::Rng().Range(-90, 10) : 0, 0, 0});
    return copy;
}

void PlayCoinSound() { AudioManager::Instance().PlaySound(CommonConfig::model.collectionCoinsSound, 0.5f); }

/// Brings coins that have landed into the displays, with the sound of coins. Without coins it still redraws the
/// counters: a purchase credits silently and leaves that to its flight.
void Land(int coins) {
    if (coins > 0) PlayCoinSound();
    CoinsManager::Instance().Land(coins);
}

std::string Gain(int amount) { return "+ " + std::to_string(amount); }

void ShowLabel(Node& start, std::string text) {
    Launch(start, MedalTextTemplate(), false).GetInChildren<Text>()->SetText(std::move(text));
}

// Types without a colour get no label at all.
std::optional<Color> LabelColor(AnimType type) {
    if (type == AnimType::Freeze) return Color::Hex(0x60D4F3);
    if (type == AnimType::Tip) return Color::Hex(0xFDE253);
    return std::nullopt;
}

}  // namespace

void AnimMoveTool::ShowAnim_Coin(Node& showGo, Node& target, Node* bornTransform, int addGoldCount, Callback<> callBack,
                                 int animFlyCount) {
    // Held before the credit, so that no display shows the coins before they land. Nothing can fly on a hidden host.
    if (showGo.IsActiveInScene())
        GetCompent(showGo).PreparePlayAnim_Coins(target, bornTransform, addGoldCount, std::move(callBack),
                                                 animFlyCount);
    if (addGoldCount > 0) GameUserData::Instance().AddRewardModel({.coins = addGoldCount});
    // On a hidden host the credit still stands, but nothing was held back and `callBack` does not
    // run; the counters are merely redrawn.
    if (!showGo.IsActiveInScene()) Land(0);
}

void AnimMoveTool::ShowAnim_Treasure(Node& showGo, Node& target, AnimType type, Callback<> callBack, int flyCount,
                                     Node* bornTransform) {
    if (!showGo.IsActiveInScene()) return;
    GetCompent(showGo).PreparePlayAnim_Treasure(target, type, std::move(callBack), flyCount, bornTransform);
}

void AnimMoveTool::PreparePlayAnim_Coins(Node& target, Node* bornTransform, int addGoldCount, Callback<> callBack,
                                         int animFlyCount) {
    const int held = std::max(addGoldCount, 0);
    needAddCount += held;
    CoinsManager::Instance().HoldInFlight(held);
    // Set even when no coins are held, so that a flight cut short before its first landing still
    // gets the counters redrawn.
    isLandingDue = true;
    const Course course{bornTransform ? *bornTransform : GetNode(), target};
    StartRoutine(FlyCoins(course, addGoldCount, animFlyCount, std::move(callBack)));
}

void AnimMoveTool::PreparePlayAnim_Treasure(Node& target, AnimType type, Callback<> callBack, int flyCount,
                                            Node* bornTransform) {
    // The switch also drops the label, as LabelColor has no colour for Fan.
    if (type == AnimType::Freeze && ABTestManger::IsShowFan()) type = AnimType::Fan;
    const Course course{bornTransform ? *bornTransform : GetNode(), target};
    StartRoutine(FlyIcons(course, type, flyCount, std::move(callBack)));
}

Routine AnimMoveTool::FlyCoins(Course course, int amount, int mostShown, Callback<> callBack) {
    // With at most 4 in the air, 50 coins show 4 and 3 show 3. An amount of 0 shows the usual
    // number, as a flight without a credit of its own.
    int shown = std::min(amount, mostShown);
    if (shown == 0) shown = kUsualFlyCount;
    // Both ends are tested again for each coin, because either may vanish during the wait between
    // launches.
    for (int i = 0; i < shown && course.start && course.target; ++i) {
        Node& coin = Launch(*course.start, CoinFlyTemplate(), true);
        Tween::Move(coin, course.target->Position(), kCoinSeconds).Eased(Ease::InBack).OnComplete(*this, [this, &coin] {
            coin.Destroy();
            AddOneCoin();
        });
        Tween::Scale(coin, 1.0f, 0.3f).Eased(Ease::OutBack);
        co_await Seconds(App::Rng().Range(0.05f, 0.12f));
    }
    if (amount != 0 && course.start) ShowLabel(*course.start, Gain(amount));
    // Longer than the 1.2 seconds of a coin's flight, so the last coin launched has landed by
    // then.
    co_await Seconds(1.4f);
    PlayCoinSound();
    // Lands the rest in one sum: of 50 coins with 4 shown, 46 are left. The exchange clears the
    // debt, so neither a late coin nor SettleDebt pays it twice. If flights overlap, the first to
    // end lands the remainder of the others too.
    CoinsManager::Instance().Land(std::exchange(needAddCount, 0));
    co_await Seconds(0.5f);
    callBack();
}

Routine AnimMoveTool::FlyIcons(Course course, AnimType type, int count, Callback<> callBack) {
    for (int i = 0; i < count && course.start && course.target; ++i) {
        // A single icon starts at the exact spot; several are scattered.
        Node& icon = Launch(*course.start, IconFlyTemplate(type), count != 1);
        // The fade starts at 1.48 seconds and fills the last 0.02 of the flight, so the icon
        // disappears just as it arrives.
        Tween::Sequence(icon)
            .Append(Tween::Move(icon, course.target->Position(), kIconSeconds).Eased(Ease::InBack))
            .Insert(kIconSeconds - kIconFadeSeconds, Tween::Fade(*icon.GetInChildren<Image>(), 0, kIconFadeSeconds))
            .OnComplete(icon, [&icon] { icon.Destroy(); });
        Tween::Scale(icon, type == AnimType::LevelPass ? 1.0f : 1.5f, 0.5f).Eased(Ease::OutBack);
        co_await Seconds(App::Rng().Range(0.05f, 0.15f));
    }
    if (const auto color = LabelColor(type); color && count != 0 && course.start)
        ShowLabel(*course.start, ExtensionMethod::ChangeColor(Gain(count), *color));
    // Counted from after the last launch, so the last icon has arrived when `callBack` runs.
    co_await Seconds(kIconSeconds);
    callBack();
}

void AnimMoveTool::AddOneCoin() {
    // Gives 0 once the debt is paid; Land then only redraws the counters, without a sound.
    const int coin = std::clamp(needAddCount, 0, 1);
    needAddCount -= coin;
    isLandingDue = false;
    Land(coin);
}

void AnimMoveTool::SettleDebt() {
    // The exchange comes first so that the flag is cleared in either case. If the host hides after
    // 2 of 50 coins have landed, 48 land here at once; a second call finds nothing to do.
    if (std::exchange(isLandingDue, false) || needAddCount != 0) Land(std::exchange(needAddCount, 0));
}

}  // namespace orvandel
