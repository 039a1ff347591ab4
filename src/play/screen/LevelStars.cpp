// The level screen's stars, from a triple's first one to the time bonus, and the way out of a won level.

#include <cmath>

#include "commerce/ads/AdManager.h"
#include "commerce/flags/ABTestManger.h"
#include "core/GameManager.h"
#include "core/audio/AudioManager.h"
#include "core/data/CoinsManager.h"
#include "core/data/GameUserData.h"
#include "core/data/OwedReward.h"
#include "core/data/StoredKeys.h"
#include "core/popups/PopUpManager.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "home/piggy/Piggy_Anim.h"
#include "play/boosters/GamePropManager.h"
#include "play/catalogue/PropManager.h"
#include "play/screen/GamePlayUI.h"
#include "play/session/GamePlay.h"
#include "play/session/GameTimerManager.h"

namespace orvandel {
namespace {

/// A star first swings out to the side of its triple.
constexpr Vec3 kSwing(-90, -20, 0);
constexpr int kFullPiggyBank = 600, kPiggyCoinsPerLevel = 50;
/// A bank that stays full is shown after this many more wins.
constexpr int kFullPiggyShowings = 5;
constexpr const char* adPlacementKey = "GameSuccessAd";
constexpr std::string_view kPiggyShowingsKey = StoredKeys::PiggyShowings;

// Seconds between two stars of a batch, shorter for bigger batches: 0.2 for one star, 0.128 for
// three. From 15 stars on it stays at about 0.009.
float LaunchInterval(int starNum) { return 0.2f * std::pow(0.8f, std::min(starNum, 15) - 1); }

/// The first two levels have no time bonus, and lead straight home.
bool IsOpeningLevel() { return GameManager::Instance().currentLevelID < 3; }

// Answers whether a full bank may be shown again, and uses up one showing when it says yes. Ask
// only when the popup will really follow.
bool TakeFullPiggyShowing() {
    const int showings = App::Prefs().GetInt(kPiggyShowingsKey);
    if (showings >= kFullPiggyShowings) return false;
    App::Prefs().SetInt(kPiggyShowingsKey, showings + 1);
    return true;
}

}  // namespace

/// Nothing that is in the air may land in the next level.
void GamePlayUI::EndFlights() {
    // The routines go first, or a batch still being launched would send up more flyers after the
    // layer is cleared.
    StopAllRoutines();
    starsInAir = 0;
    counting.Kill();
    playParticle->StopParticleSystem();
    // Inactive children are the pooled stars, which starPool still refers to, so they stay for
    // later use.
    for (Node* flyer : flightLayer->Children())
        if (flyer->IsActive()) flyer->DestroyNow();
}

void GamePlayUI::BreakAnima(Vec3 pos, PropType propType) {
    GamePlay& play = GamePlay::Instance();
    const Vec3 point = World2UI(*flightLayer, pos);
    if (IsInView(pos)) {
        // Remembers the batch that empties the board before the number moves on. If that is batch
        // 4, a batch 3 still in the air lands without asking for the win.
        if (play.IsBoardEmpty()) lastAnimID = animID;
        if (propType == PropType::None) StartRoutine(FlyStars(point, animID));
        ++animID;
    }
    if (propType != PropType::None) {
        // Counted first, because the prop's win check may end the level.
        BreakProp();
        play.Scene().gameProp->ShowProp(propType, point);
    }
    StopJumpFan();
}

void GamePlayUI::BreakProp() { ProgressStar(GamePlay::Instance().Scene().gameTimer->comboRate - 1); }

void GamePlayUI::ProgressStar(int starNum) {
    // A count still running would write its older, lower target over the sum that is shown here at
    // once.
    counting.Kill();
    starCount += starNum;
    ShowStars(starCount);
    OweWonStars();
}

int GamePlayUI::SettleWonStars() {
    // With nothing left to compare against, OweWonStars does nothing from here on. The count
    // returned includes the time stars, since GameSuccess has passed the total through
    // ChangeStarText.
    owedStars.reset();
    return starCount;
}

// Owes just the increase since the last call, so it may be called after every change. With 20
// stars, 6 time stars and 2 in the air, a win owes 28; when the 2 land, the counter goes from 26
// to 28, the air is empty, and nothing is added. The larger of the two counts is taken because
// GameSuccess calls this before starCount has been raised to the total.
void GamePlayUI::OweWonStars() {
    // Stars in the air were won with their triple, and count once they land.
    const int won = std::max(starCount, totalStar) + starsInAir;
    if (!owedStars || won <= *owedStars) return;
    const int more = won - std::exchange(*owedStars, won);
    OwedReward::Level.Owe(IsCoinLevel() ? OwedReward::Debt{.coins = more} : OwedReward::Debt{.star = more});
}

Routine GamePlayUI::FlyStars(Vec3 from, int batch) {
    const GamePlay& play = GamePlay::Instance();
    const bool isSingle = IsCoinLevel() || play.LevelData()->Type() == GameType::findObj;
    const int starNum = isSingle ? 1 : play.Scene().gameTimer->comboRate - 1;
    starsInAir += starNum;
    OweWonStars();
    // The tween runs in the layer's own space, so the counter's position is converted into it.
    const std::vector<Vec3> path{from + kSwing, flightLayer->ToLocal(starT->Position())};
    for (int i = 0; i < starNum; ++i) {
        Node& flyer = TakeFlyer();
        flyer.SetLocalPosition(from);
        Tween::LocalPath(flyer, path, 0.7f, PathKind::CatmullRom)
            .Eased(Ease::InQuad)
            .OnComplete(*this, [=, this, &flyer] {
                ReturnFlyer(flyer);
                OnStarLanded(i, starNum, batch);
            });
        co_await Seconds(LaunchInterval(starNum));
    }
}

// The first star to land brings the whole batch to the counter, and the last one asks for the win.
// In a batch of three, star 0 adds 3, star 1 adds nothing, and star 2 calls CheckWin if its triple
// emptied the board.
void GamePlayUI::OnStarLanded(int index, int starNum, int batch) {
    if (index == 0) {
        // Taken out of the air before the counter changes, or OweWonStars would count the batch
        // twice.
        starsInAir -= starNum;
        ChangeStarText(starCount + starNum, 0);
    }
    if (batch == lastAnimID && index == starNum - 1) GamePlay::Instance().CheckWin();
}

// Coins are made anew for each flight, stars come from the pool. The pool grows only when it is
// empty, so it holds no more stars than were once in the air together.
Node& GamePlayUI::TakeFlyer() {
    if (IsCoinLevel()) {
        Node& coin = flightLayer->Instantiate(coinPrefab);
        coin.SetLocalScale(0.5f);
        return coin;
    }
    if (starPool.empty()) starPool.emplace_back(flightLayer->Instantiate(starPrefab));
    Node& star = *starPool.front();
    starPool.erase(starPool.begin());
    star.SetLocalScale(1.2f);
    star.SetActive(true);
    star.MoveToFront();
    return star;
}

void GamePlayUI::ReturnFlyer(Node& flyer) {
    // Must agree with the choice in TakeFlyer, or a coin would end up among the pooled stars.
    if (IsCoinLevel()) return flyer.Destroy();
    flyer.SetActive(false);
    starPool.emplace_back(flyer);
}

void GamePlayUI::ChangeStarText(int count, float dealy) {
    // The true count changes at once, and the figure on the screen follows. It takes 0.1 seconds a
    // star within limits: from 12 to 15 in 0.3 seconds, and 20 or more in 2.
    starCount = count;
    OweWonStars();
    counting.Kill();
    if (shownStars == count) return;
    const float seconds = std::clamp((count - shownStars) * 0.1f, 0.1f, 2.0f);
    counting = Tween::Number(*starText, shownStars, count, seconds, [this](float value) {
                   // The tween passes through fractions; the text and the shake wait for the next
                   // whole number.
                   if (static_cast<int>(value) == shownStars) return;
                   ShowStars(static_cast<int>(value));
                   GamePlay::CommonShakeObj(*starT);
               }).Delayed(dealy);
}

void GamePlayUI::ShowStars(int count) {
    shownStars = count;
    starText->SetText(std::to_string(count));
}

void GamePlayUI::GameSuccess() {
    const GameTimerManager& clock = *GamePlay::Instance().Scene().gameTimer;
    *leaveTime = clock.leftTime;
    const int timeStars = IsCoinLevel() || IsOpeningLevel() ? 0 : clock.GetTimeStar();
    totalStar = starCount + timeStars;
    // What the level-complete screen will show is the player's from now on, claimed or not, and so are the coins that
    // fly into the piggy bank before it.
    if (!IsOpeningLevel()) {
        // An engaged value, even zero, is what turns OweWonStars on. The opening levels leave it
        // empty and owe nothing.
        owedStars = 0;
        OweWonStars();
        if (GamePlay::Instance().LevelData()->Type() != GameType::zuma)
            CoinsManager::Instance().AddPiggyBank(kPiggyCoinsPerLevel);
    }
    // Without time stars no flight would end and lead on, so the way out starts here.
    if (timeStars <= 0) return GoToNextLevel();
    ChangeStarText(totalStar, 0.1f);
    StartRoutine(FlyTimeStars(timeStars));
}

Routine GamePlayUI::FlyTimeStars(int count) {
    for (int i = 0; i < count; ++i) {
        Node& star = flightLayer->Instantiate(starPrefab);
        star.SetPosition(clockT->Position());
        Tween::Move(star, starT->Position(), 0.2f).Eased(Ease::InCubic).OnComplete(*this, [=, this, &star] {
            star.Destroy();
            // Every flight takes 0.2 seconds, so the star launched last also lands last. A count
            // of zero would never get here.
            if (i == count - 1) GoToNextLevel();
        });
        GamePlay::Instance().Scene().gameTimer->SubTime();
        // The pace quickens by 5% a star, from 0.1 seconds to about 0.06 after ten.
        co_await Seconds(0.1f * std::pow(0.95f, i));
        AudioManager::Instance().PlaySoundPitch("collectionStarSound", 1 + 0.05f * count, 0.8f);
    }
}

Routine GamePlayUI::GotoNextLevel2() {
    AudioManager::Instance().PlaySound("levelPass");
    playParticle->PlayParticleSystem();
    if (IsOpeningLevel() && GamePlay::Instance().LevelData()->Type() == GameType::normal) co_await Seconds(1);
    co_await Seconds(1.5f);
    AdManager::CheckShowShortInterstitialAd(InterstitialType::LevelPass, {adPlacementKey, {*this, LeaveWonLevel}});
}

void GamePlayUI::LeaveWonLevel() {
    // Comes before the test for the opening levels, so a zuma level ends on the level-complete
    // screen whatever its number.
    if (GamePlay::Instance().LevelData()->Type() == GameType::zuma) return ShowLevelComplete();
    GameManager& hub = GameManager::Instance();
    if (IsOpeningLevel()) {
        hub.GameBack();
        if (!GameUserData::Instance().IsUnlockDue()) return;
        Log::Info("解锁棋子");
        return GameUserData::Instance().UnlockChess(GameUserData::kUnlockBatch);
    }

    const bool asksForRating = hub.maxLevelID == 21 || hub.maxLevelID == 51;
    const CoinsManager& wallet = CoinsManager::Instance();
    // A count of 600 with a deposit other than zero does not pass as full, so the bank is then
    // shown without using up a showing.
    const bool wasFull = wallet.piggyBankCount >= kFullPiggyBank && wallet.piggyBankDeposit == 0;
    // The showing is taken last, so that neither a rating request nor a bank that is not full uses
    // one up.
    if (!asksForRating && wasFull && !TakeFullPiggyShowing()) return ShowLevelComplete();
    *Piggy_Anim::OnCloseAction = {App::Owner(), ShowLevelComplete};
    if (asksForRating)
        Popups().OpenTakeScore(true);
    else
        Popups().OpenPiggy_Anim(kPiggyCoinsPerLevel);
}

void GamePlayUI::ShowLevelComplete() {
    if (ABTestManger::IsNewLevelSuccess() && !IsCoinLevel())
        Popups().ShowLevelSuccessNew();
    else
        Popups().ShowLevelSuccess();
}

}  // namespace orvandel
