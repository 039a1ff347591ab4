/*
 * Shows the coins of a won level going into the pig, or bouncing off it when no deposit waits.
 * Init takes the pending deposit from CoinsManager and starts one routine, which spawns coins at
 * fixed intervals, lets each follow a Bezier path through its waypoints, then runs the close
 * action and closes the popup. The bank's own count is only read here; the text trails it and
 * catches up as coins land.
 */
#include "home/piggy/Piggy_Anim.h"

#include "core/audio/AudioManager.h"
#include "core/data/CoinsManager.h"
#include "core/data/CommonConfig.h"
#include "core/data/GameConfigKey.h"
#include "core/popups/PopUpManager.h"
#include "core/ui/ExtensionMethod.h"
#include "engine/ui/Text.h"

namespace orvandel {
namespace {

constexpr int kCoinsDropped = 10;
constexpr int kCoinsBounced = 7;
constexpr float kCoinInterval = 0.2f;
constexpr float kDropSeconds = 0.7f;
constexpr float kBounceSeconds = 2;
/// When a bouncing coin meets the pig.
constexpr float kHitSeconds = 0.62f;
constexpr float kVolume = 0.4f;

std::vector<Vec3> PathThrough(const std::vector<Ref<Node>>& waypoints) {
    std::vector<Vec3> path;
    for (const Ref<Node>& waypoint : waypoints) path.push_back(waypoint->Position());
    return path;
}

}  // namespace

void Piggy_Anim::Init(int /*Count*/) {
    Tween::LocalRotate(*lightImage, {0, 0, 180}, 3, Turn::Full)
        .Eased(Ease::Linear)
        .Looped(Tween::kForever, Loop::Incremental);

    // The won level has paid into the bank already, in the step that won it; this only shows the coins go in.
    CoinsManager& wallet = CoinsManager::Instance();
    // Taking the deposit also zeroes it, so opening this again without a new deposit leads to the
    // bouncing coins.
    const int deposit = std::exchange(wallet.piggyBankDeposit, 0);
    // A bank of 120 after a deposit of 20 starts the text at 100.
    coinsCount = wallet.piggyBankCount - deposit;
    if (deposit <= 0) {
        coinsText->SetTerm("Full");
        StartRoutine(FlyCoins(kCoinsBounced, false));
        return;
    }
    coinsText->SetText(std::to_string(coinsCount));
    StartRoutine(FlyCoins(kCoinsDropped, true));
}

Routine Piggy_Anim::FlyCoins(int count, bool isSucceed) {
    for (int i = 0; i < count; ++i) {
        Node& coin = coinsHolder->Instantiate(coinPrefab);
        coin.SetLocalScale(0.8f);
        isSucceed ? DropIn(coin) : BounceOff(coin);
        co_await Seconds(kCoinInterval);
    }
    // The loop has already waited 0.2 s after the last coin, so a dropped coin lands 0.4 s before
    // the popup closes.
    co_await Seconds((isSucceed ? kDropSeconds : kBounceSeconds) + kCoinInterval);
    // The action is taken out before it runs, so one that it sets itself is not wiped.
    std::exchange(*OnCloseAction, nullptr)();
    Popups().ClosePiggy_Anim();
}

void Piggy_Anim::DropIn(Node& coin) {
    AudioManager::Instance().PlaySoundDelay(CommonConfig::model.collectPiggyBankCoins, 0.5f, kVolume);
    ExtensionMethod::DOBezier(coin, PathThrough(SucceedTransformss), kDropSeconds).OnComplete(*this, [this, &coin] {
        // The cap keeps the shares of the coins from carrying the text past the bank.
        coinsCount = std::min(coinsCount + GameConfigKey::PiggyBankEachLevel / kCoinsDropped,
                              CoinsManager::Instance().piggyBankCount);
        coinsText->SetText(std::to_string(coinsCount));
        PigScale();
        coin.Destroy();
    });
}

void Piggy_Anim::BounceOff(Node& coin) {
    AudioManager::Instance().PlaySoundDelay(CommonConfig::model.collectPiggyBankFull, kHitSeconds, kVolume);
    // The bump falls at the meeting point, well before the 2 s flight ends.
    After(kHitSeconds, [this] { PigScale(); });
    ExtensionMethod::DOBezier(coin, PathThrough(DefeatTransforms), kBounceSeconds).OnComplete(coin, [&coin] {
        coin.Destroy();
    });
}

void Piggy_Anim::PigScale() {
    // Up and down take 0.16 s together, so the pulse is over before the next coin, 0.2 s behind,
    // sets off another.
    for (const Ref<Node>& pig : {pigIcon, pigIcon2})
        Tween::Sequence(*pig).Append(Tween::Scale(*pig, 1.03f, 0.08f)).Append(Tween::Scale(*pig, 1.0f, 0.08f));
}

}  // namespace orvandel
