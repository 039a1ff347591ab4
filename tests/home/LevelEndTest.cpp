/*
 * Brings levels to their ends and checks what each end pays, charges, saves and opens next. The
 * fixture's helpers reach a win, a full tray or an expired clock by setting the level's state and
 * calling the game's own entry points. The tests then tap buttons by name and read the record, the
 * coins, the prefs, the open popups and the reported events. Many taps are double, so that a
 * payment or a step that could happen twice would show in the numbers.
 */
#include "support/RewardTest.h"

#include "commerce/ads/MaxBannerAd.h"
#include "commerce/analytics/EventManager.h"
#include "commerce/shop/Purchaser.h"
#include "core/config/GameConfigModel.h"
#include "core/data/GameConfigKey.h"
#include "core/offers/PopConfigManager.h"
#include "core/util/CommonUtil.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "home/level_end/ContinueScreen.h"
#include "home/level_end/LevelFailSpeicalView.h"
#include "home/level_end/LevelPass.h"
#include "home/lives/LifeManager.h"
#include "home/unlock/ShowMedalModels.h"
#include "home/wallet/TopCoins.h"
#include "play/builders/BaseBoardBuilder.h"
#include "play/chess/ChessItem.h"
#include "play/screen/GamePlayUI.h"
#include "play/session/GamePlay.h"
#include "play/session/GameTimerManager.h"
#include "play/tray/BaseBufferManager.h"

namespace orvandel {
namespace {

class LevelEndTest : public RewardTest {
protected:
    static GamePlay& Play() { return GamePlay::Instance(); }

    /// Opens the level-complete screen of the running level, as if it had earned that much.
    LevelPass& Complete(int earned, GameType type = GameType::normal, bool dial = false) {
        // The order matters: the level is stopped, retyped and given its earnings before GamePass
        // and the popup run, so both work from the final type and amount.
        StopLevel();
        RetypeLevel(type);
        // The amount goes into starCount for every type, so a coin level's earnings are set here
        // too, although they are paid out as coins.
        Play().Scene().gamePlayUI->starCount = earned;
        Hub().GamePass();
        dial ? Popups().ShowLevelSuccessNew() : Popups().ShowLevelSuccess();
        Wait(0.3f);
        return *Scene::Find<LevelPass>();
    }

    // Puts the factor pointer at a chosen place. The tweens on the pass are killed first, because
    // a running one would move the head on again. The label follows with the next Frame.
    static void HoldPointer(LevelPass& pass, float x) {
        Tween::KillAll(pass);
        pass.headTransform->SetLocalPosition({x, 0, 0});
    }

    // Fills the tray to the brim without a match and waits for the box-full popup. It returns void
    // because ASSERT_TRUE needs that; a failed assertion leaves this helper, not the calling test.
    void FillTray() {
        // Takes at most two chess of each id, so that no three alike can meet in the tray. Of ids
        // 1, 1, 1, 2 it keeps 1, 1, 2.
        std::vector<Ref<ChessItem>> strays;
        for (const Ref<ChessItem>& chess : Play().BoardBuilder()->allChess)
            if (std::ranges::count(strays, chess->id, [](const auto& stray) { return stray->id; }) < 2)
                strays.push_back(chess);
        // Cuts the picks down to exactly a full tray. The board must hold enough different ids:
        // with too few, resize would pad the list with empty Refs.
        strays.resize(BaseBufferManager::maxCount);
        Play().AddChess(strays);
        ASSERT_TRUE(WaitForPopup("levelBoxOut"));
        Wait(0.3f);
    }

    // Ends the level by the clock at once: leftTime is put below zero and the time-out handler is
    // called directly, instead of waiting for the clock to run down.
    void RunOutOfTime() {
        Play().Scene().gameTimer->leftTime = -2;
        Play().OnGameTimeOut();
        Wait(0.3f);
    }

    // Loses the level for good by closing the time-out screen. PressClose does not accept a tap at
    // first, hence TapWhenReady instead of Tap.
    void GiveUp() {
        RunOutOfTime();
        ASSERT_TRUE(TapWhenReady("PressClose"));
        Wait(0.3f);
    }
};

// Follows a win through OnGameOver rather than Complete, so the steps before the success screen
// run as well; hence the long limit of 15 for the popup. One win adds 25 to the models' progress,
// and a claim without an ad raises noAdCountKey to 1.
TEST_F(LevelEndTest, AWinLeadsThroughThePiggyBankToOneClaimAndHome) {
    StartLevel({.level = 9, .record = [](UserData& record) { record.unlockChessProgress = 0; }});
    Play().Scene().gamePlayUI->starCount = 12;
    Play().Scene().gameTimer->leftTime = 0;
    Play().OnGameOver(true);
    ASSERT_TRUE(WaitForPopup("levelSuccess", 15));
    DoubleTap("claimButton");

    EXPECT_TRUE(WaitForHome());
    EXPECT_EQ(Record().starCount, 12);
    EXPECT_EQ(Record().unlockChessProgress, 25);
    EXPECT_EQ(App::Prefs().GetInt(LevelPass::noAdCountKey), 1);
    EXPECT_EQ(Events("level_reward_claim").size(), 1u);
}

// The win must be saved before its screen is answered: killing the app on that screen has to leave
// the same progress and stars as a claim.
TEST_F(LevelEndTest, AWinEarnsItsModelsProgressOnceWhetherItIsClaimedOrKilled) {
    for (const bool claims : {true, false}) {
        SCOPED_TRACE(claims ? "claimed" : "killed");
        Quit();
        StartLevel({.level = 9, .record = [](UserData& record) { record.unlockChessProgress = 0; }});
        // Read afresh in each round, so the check measures this win alone, whatever stars the
        // round before has left.
        const int stars = Record().starCount;
        Play().Scene().gamePlayUI->starCount = 12;
        Play().Scene().gameTimer->leftTime = 0;
        Play().OnGameOver(true);
        ASSERT_TRUE(WaitForPopup("levelSuccess", 15));
        if (claims) DoubleTap("claimButton");
        KillAndRestart();
        // A second launch would show an earning that is paid out again at each start.
        KillAndRestart();
        EXPECT_EQ(Record().unlockChessProgress, 25);
        EXPECT_EQ(Record().starCount, stars + 12);
    }
}

TEST_F(LevelEndTest, ThePointerChoosesTheFactorThatAnAdPays) {
    // The count of claims without an ad starts at 3, so that the missing key at the end proves
    // that the paid ad removed it.
    StartLevel({.level = 9, .prepare = [] { App::Prefs().SetInt(LevelPass::noAdCountKey, 3); }});
    LevelPass& pass = Complete(12);
    const struct {
        float x;
        std::string_view label;
    } cases[] = {{0, "x5"}, {81, "x5"}, {-217, "x4"}, {-250, "x3"}, {327, "x3"}, {400, "x2"}, {100, "x4"}};
    for (const auto& [x, label] : cases) {
        HoldPointer(pass, x);
        Frame();
        EXPECT_EQ(pass.adMultCount->GetText(), label) << x;
    }

    DoubleTap("watchADButton");
    EXPECT_TRUE(WaitUntil([&] { return pass.starCountText->GetText() == "48"; }));
    // Once the ad has paid, the plain claim must no longer be on offer, or the 12 stars could be
    // taken on top of the 48.
    EXPECT_FALSE(Tap("claimButton"));
    EXPECT_TRUE(WaitForHome());
    EXPECT_EQ(Record().starCount, 48);
    EXPECT_FALSE(App::Prefs().HasKey(LevelPass::noAdCountKey));
}

// The pointer is left swinging here, without HoldPointer, so that it is the tap on the ad button
// that has to stop it. A skipped ad pays nothing, and the claim still gives the plain 12.
TEST_F(LevelEndTest, ASkippedAdStopsThePointerAndLeavesTheClaim) {
    StartLevel({.level = 9});
    LevelPass& pass = Complete(12);
    ASSERT_TRUE(TapWhenReady("watchADButton"));
    const Vec3 stopped = pass.headTransform->LocalPosition();
    ASSERT_TRUE(TapWhenReady("SkipAd"));
    Wait(0.5f);
    EXPECT_EQ(pass.headTransform->LocalPosition(), stopped);
    DoubleTap("claimButton");
    EXPECT_EQ(Record().starCount, 12);
}

TEST_F(LevelEndTest, AnAdThatPaysAfterTheClaimAddsOnlyTheDifference) {
    StartLevel({.level = 9});
    LevelPass& pass = Complete(12);
    HoldPointer(pass, 0);
    ASSERT_TRUE(TapWhenReady("watchADButton"));
    // Raises the click directly while the ad is running, so the claim pays its 12 before the ad
    // does.
    pass.claimButton->onClick.Raise();
    Wait(kAdSeconds);
    // The pointer at 0 stands for x5, so the total is 12 * 5 = 60: 12 from the claim and 48 from
    // the ad. Paying the full product on top would give 72.
    EXPECT_EQ(Record().starCount, 60);
}

// Each type is ended by a claim, by an ad that doubles the coins and by the continue button that
// stands in when nothing was earned. The start balance of 100 shows a wrong charge as well as a
// wrong payment.
TEST_F(LevelEndTest, CoinRewardsPayOnceAndAnAdDoublesThem) {
    const struct {
        GameType type;
        int earned;
        std::string_view button;
        int paid;
    } cases[] = {
        {GameType::rewardCoin, 30, "claimButton", 30},  {GameType::rewardCoin, 30, "watchADButton", 60},
        {GameType::rewardCoin, 0, "continueButton", 0}, {GameType::zuma, 7, "claimButton", 7},
        {GameType::zuma, 7, "watchADButton", 14},       {GameType::zuma, 0, "continueButton", 0},
    };
    for (const auto& [type, earned, button, paid] : cases) {
        SCOPED_TRACE(std::string(NameOf(type)) + " " + std::string(button));
        Quit();
        StartLevel({.level = 9, .coins = 100, .record = [](UserData& record) { record.unlockChessProgress = 0; }});
        Complete(earned, type);
        DoubleTap(button);
        EXPECT_TRUE(WaitForHome());
        EXPECT_EQ(Coins(), 100 + paid);
        // Coin levels must leave the stars alone, although Complete passed the amount through
        // starCount.
        EXPECT_EQ(Record().starCount, 0);
        // A rewardCoin level counts towards the models like a normal one. A zuma level does not,
        // and it is followed by one popup at home.
        EXPECT_EQ(Record().unlockChessProgress, type == GameType::zuma ? 0 : 25);
        EXPECT_EQ(OpenPopups().size(), type == GameType::zuma ? 1u : 0u);
    }
}

// With nothing earned, a factor or a claim would be meaningless, so just the continue button may
// be there. The normal type is tried with both versions of its success screen.
TEST_F(LevelEndTest, NothingEarnedIsNeitherClaimedNorMultipliedByAnAd) {
    const struct {
        GameType type;
        bool dial;
    } cases[] = {
        {GameType::zuma, false}, {GameType::rewardCoin, false}, {GameType::normal, false}, {GameType::normal, true}};
    for (const auto& [type, dial] : cases) {
        SCOPED_TRACE(std::string(NameOf(type)) + (dial ? " dial" : ""));
        Quit();
        StartLevel({.level = 9});
        Complete(0, type, dial);
        EXPECT_FALSE(FindPressable("watchADButton"));
        EXPECT_FALSE(FindPressable("claimButton"));
        EXPECT_TRUE(FindPressable("continueButton"));
        // Factor labels are written as "x5" and the like, so no text on the screen may begin with
        // an x.
        EXPECT_THAT(Texts(), testing::Not(testing::Contains(testing::StartsWith("x"))));
        EXPECT_FALSE(Shows("Get"));
    }
}

TEST_F(LevelEndTest, TheDialPaysMoreOnceAnAdWasWatchedToday) {
    StartLevel({.level = 9});
    // The last two angles lie two degrees apart, on either side of the edge between the second and
    // the third zone.
    constexpr float kDegrees[] = {8, -35, -37};
    // The first win's ad, watched, raises the rates of the next.
    for (const auto& offers : {std::array{20, 30, 40}, std::array{20, 40, 60}}) {
        Restart();
        Hub().GameStart();
        // A win adds 25, and a full bar would bring in the popup with the new models, which must
        // stay out of the way here.
        Record().unlockChessProgress = 0;
        LevelPass& pass = Complete(10, GameType::normal, true);
        // The dial swings by a tween of its own, which has to be stopped before the angles set
        // below can hold.
        pass.pointerTween.Kill();
        for (size_t zone = 0; zone < offers.size(); ++zone) {
            pass.zhiZhenRoot->SetLocalEuler({0, 0, kDegrees[zone]});
            Frame();
            EXPECT_EQ(pass.adMultCount->GetText(), std::to_string(offers[zone])) << zone;
        }
        // Cleared so that the stars at the end are the payment alone. The pointer still rests in
        // the last zone, so the ad pays the last offer: 40, then 60.
        Record().starCount = 0;
        DoubleTap("watchADButton");
        EXPECT_TRUE(WaitForHome());
        EXPECT_EQ(Record().starCount, offers.back());
        EXPECT_THAT(OpenPopups(), testing::IsEmpty());
    }
}

TEST_F(LevelEndTest, FullProgressPresentsTheNextModelsAndUnlocksThemOnce) {
    // From 75, one win fills the bar to 100.
    StartLevel({.level = 9, .record = [](UserData& record) { record.unlockChessProgress = 75; }});
    // Leaves three models to unlock, fewer than one step of 8, so just three of the stands may
    // carry a mesh.
    const int unlocked = GameUserData::Instance().data.unlockChess = static_cast<int>(Hub().chessModels.size()) - 3;
    Complete(5);
    DoubleTap("claimButton");
    ASSERT_TRUE(WaitForPopup("MedalModels"));
    EXPECT_FALSE(IsHome());
    const auto stands = Scene::Find<ShowMedalModels>()->GetNode().GetAllInChildren<MeshGraphic>();
    EXPECT_EQ(std::ranges::count_if(stands, [](const MeshGraphic* stand) { return stand->mesh != nullptr; }), 3);

    DoubleTap("okButton");
    EXPECT_TRUE(WaitForHome());
    // The counter still moves by the whole step, which takes it to five past the number of models.
    // A double tap that counted twice would add 16.
    EXPECT_EQ(Record().unlockChess, unlocked + 8);
    EXPECT_EQ(Record().unlockChessProgress, 0);

    // With the models used up, a further win must leave the bar at 0 rather than fill it for
    // nothing.
    Hub().GameStart();
    Complete(5);
    DoubleTap("claimButton");
    EXPECT_EQ(Record().unlockChessProgress, 0) << "no models are left";
}

// Each round fills the tray, revives and checks that play goes on with an empty tray. SecondClick
// is free twice; the third revival costs 100 of the 250 coins, even though its button is tapped
// twice.
TEST_F(LevelEndTest, TwoBoxFullsAreFreeAndTheThirdCostsOnce) {
    StartLevel({.level = 9, .coins = 250});
    for (std::string_view button : {"SecondClick", "SecondClick", "PressContinueByCoins"}) {
        FillTray();
        // The ad is offered beside the coins in the third round, when the free revivals are used
        // up.
        EXPECT_EQ(FindPressable("PressContinueByAd").has_value(), button != "SecondClick");
        // The banner has to be hidden while the popup is up and come back when play resumes.
        EXPECT_FALSE(MaxBannerAd::Instance().isShowing);
        DoubleTap(button);
        Wait(1.5f);
        EXPECT_TRUE(Play().IsPlaying());
        EXPECT_TRUE(Play().BufferManager()->chessList.empty());
        EXPECT_TRUE(MaxBannerAd::Instance().isShowing);
    }
    EXPECT_EQ(Coins(), 150);
    EXPECT_EQ(Events("level_fail_revive").size(), 3u);
}

TEST_F(LevelEndTest, TheBalanceTakesThePlaceOfTheLevelsTitleWhileItIsUp) {
    StartLevel({.level = 20, .coins = 250});
    // Read while the level is running, before a balance can have taken its place.
    const std::string title = Play().Scene().gamePlayUI->levelText->PlainText();
    ASSERT_TRUE(Shows(title));
    FillTray();
    EXPECT_FALSE(Shows(title)) << "box full";
    DoubleTap("SecondClick");
    Wait(1.5f);
    EXPECT_TRUE(Shows(title)) << "playing on";
    RunOutOfTime();
    EXPECT_FALSE(Shows(title)) << "time up";
    ASSERT_TRUE(TapWhenReady("PressClose"));
    Wait(1);
    EXPECT_TRUE(Shows(title)) << "the fail screen shows no balance";
}

// The header is at its fullest with the theme button beside the pause button.
TEST_F(LevelEndTest, TheBalanceLeavesTheDimmedClockInView) {
    // Checks that the right edge of the balance stays left of the clock's left edge. Several
    // TopCoins can exist at once, so the one on the level's header is picked by its node name. The
    // ASSERT leaves just the lambda.
    const auto expectClear = [](std::string_view screen) {
        const auto counters = Scene::FindAll<TopCoins>();
        const auto found =
            std::ranges::find(counters, "Balance", [](TopCoins* coins) { return coins->GetNode().name; });
        ASSERT_NE(found, counters.end()) << screen;
        const Node* balance = &(*found)->GetNode();
        EXPECT_LT(balance->WorldRect().max.x, Play().Scene().gamePlayUI->clockT->WorldRect().min.x) << screen;
    };
    const StartState theme{.level = 20, .coins = 250, .config = [](auto& config) { config.show_light = true; }};
    StartLevel(theme);
    FillTray();
    expectClear("box full");
    Quit();
    StartLevel(theme);
    RunOutOfTime();
    expectClear("time up");
    Quit();
    StartLevel(theme);
    Complete(30, GameType::rewardCoin);
    expectClear("coin level");
}

// The time-out screen closes while the ad is still running, so the reward must not depend on that
// screen. It resumes the level if the player is still in it and does nothing after GameBack.
TEST_F(LevelEndTest, AnAdContinuesTheLevelAfterItsScreenHasClosedUnlessTheLevelWasLeft) {
    for (const bool leaves : {true, false}) {
        StartLevel({.level = 9});
        RunOutOfTime();
        DoubleTap("PressAd");
        Popups().CloseLevelTimeOut();
        if (leaves) Hub().GameBack();
        Wait(kAdSeconds);
        EXPECT_EQ(Play().IsPlaying(), !leaves);
    }
}

TEST_F(LevelEndTest, AnAdContinueIsBarredUntilItsCooldownEnds) {
    StartLevel({.level = 9, .coins = 100});
    RunOutOfTime();
    DoubleTap("PressAd");
    // The ad plays first, so the level resumes some time after the tap, with 300 seconds on its
    // clock and no coins taken.
    ASSERT_TRUE(WaitUntil(GameManager::IsPlaying));
    EXPECT_EQ(Play().Scene().gameTimer->leftTime, 300);
    EXPECT_EQ(Coins(), 100);

    Wait(0.5f);
    RunOutOfTime();
    // Under a second after the cooldown of four hours began, the countdown reads 03:59:59 or a
    // little less. The prefix accepts any reading from 03:59:50 to 03:59:59.
    EXPECT_TRUE(Scene::Find<LevelTimeOut>()->timeText->GetText().starts_with("03:59:5"));
    EXPECT_FALSE(FindPressable("PressAd"));
    Skip(4 * 3600);
    // Gives the open screen a little more than a second to notice that the cooldown is over.
    Wait(1.1f);
    EXPECT_TRUE(FindPressable("PressAd"));

    DoubleTap("PressCoins");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Play().Scene().gameTimer->leftTime, 300);
}

// A paid continue costs 100 of 200 coins. It is refunded if the level has no proper ending, by a
// kill or a quit, and is spent once the level is won or lost.
TEST_F(LevelEndTest, ACoinContinueIsRepaidOnceWhenItsLevelIsCutShort) {
    // Killed needs no step of its own below: it goes straight to KillAndRestart.
    enum class Ending { Killed, Quit, Won, Lost };
    const struct {
        Ending ending;
        int coins;
    } cases[] = {{Ending::Killed, 200}, {Ending::Quit, 200}, {Ending::Won, 100}, {Ending::Lost, 100}};
    for (const auto& [ending, coins] : cases) {
        SCOPED_TRACE(static_cast<int>(ending));
        Quit();
        StartLevel({.level = 12, .coins = 200});
        RunOutOfTime();
        DoubleTap("PressCoins");
        ASSERT_TRUE(WaitUntil(GameManager::IsPlaying));
        ASSERT_EQ(Coins(), 100);
        // A quit in order saves the board, which no start brings back.
        if (ending == Ending::Quit) Restart();
        if (ending == Ending::Won || ending == Ending::Lost) Play().OnGameOver(ending == Ending::Won);
        // The second start must not repay again.
        KillAndRestart();
        KillAndRestart();
        EXPECT_EQ(Coins(), coins);
    }
}

// The cooldown in minutes depends on the level and on the days since the install and the last
// payment, all of which are set directly.
TEST_F(LevelEndTest, TheCooldownShrinksForOldPlayersWhoDoNotPay) {
    Start();
    const struct {
        int level;
        double installed, paid;
        int minutes;
    } cases[] = {{49, 30, 30, 240}, {50, 30, 20, 0}, {50, 12, 12, 10}, {50, 9.9, 30, 30}, {50, 30, 3, 240}};
    for (const auto& [level, installed, paid, minutes] : cases) {
        Hub().currentLevelID = level;
        CommonUtil::NoteDatetime(CommonUtil::Now().AddDays(-installed), EventManager::InstallTime);
        CommonUtil::NoteDatetime(CommonUtil::Now().AddDays(-paid), Purchaser::kLastPayTimeKey);
        EXPECT_EQ(LevelTimeOut::CDTime(), minutes) << level << " " << installed << " " << paid;
    }
}

TEST_F(LevelEndTest, APlayerShortOfCoinsPaysNothingAndCanEarnSome) {
    StartLevel({.level = 9, .coins = 85});
    // Leaves one coin ad for the day. It raises the 85 coins to 95, and then its button must go.
    App::Prefs().SetInt(GameConfigKey::TodayCanPickCoinsCount, 1);
    RunOutOfTime();
    DoubleTap("PressBottomAd");
    Wait(kAdSeconds);
    EXPECT_EQ(Coins(), 95);
    EXPECT_FALSE(FindPressable("PressBottomAd")) << "the day's last ad is used";

    App::Prefs().SetInt(GameConfigKey::TodayCanPickCoinsCount, 5);
    // The pref was written without the open screen being told, so the event prompts it to offer
    // the ad again.
    CoinsManager::Instance().FireEvent();
    ASSERT_TRUE(TapWhenReady("PressBottomAd"));
    Popups().CloseLevelTimeOut();
    Wait(kAdSeconds);
    EXPECT_EQ(Coins(), 105) << "the ad pays although its screen has gone";

    // Takes 105 down to 99, one short of the price of 100. The tap must then charge nothing and
    // leave the level stopped behind its screen.
    CoinsManager::Instance().RemoveCoins(6);
    Popups().ShowLevelTimeOut();
    ASSERT_TRUE(TapWhenReady("PressCoins"));
    EXPECT_EQ(Coins(), 99);
    EXPECT_TRUE(IsOpen("levelTimeOut"));
    EXPECT_FALSE(Play().IsPlaying());
}

TEST_F(LevelEndTest, TheStripSellsItsOfferOnceAndThenGoes) {
    StartLevel({.level = 19, .coins = 0});
    CoinsManager::Instance().AddPiggyBank(GameConfigKey::PiggyBankMaxCoins);
    // A single entry in the list settles which offer the strip shows.
    PopConfigManager::Instance().configList = {{.dampingPriority = 1, .type = ItemPopType::Piggy}};
    RunOutOfTime();
    // Showing the offer must lower its priority; with a damping of 1 it stands at -1.
    EXPECT_EQ(PopConfigManager::Instance().configList[0].currentPriority, -1);
    DoubleTap("OnClickBuyPiggy");
    ASSERT_TRUE(TapWhenReady("ConfirmPurchase"));
    Wait(3);
    // The player started with no coins, so the balance is exactly what was in the full bank.
    EXPECT_EQ(Coins(), GameConfigKey::PiggyBankMaxCoins);
    EXPECT_FALSE(Scene::Find<LevelFailSpeicalView>());
    EXPECT_FALSE(FindPressable("ConfirmPurchase"));
    EXPECT_FALSE(FindPressable("PressBottomAd"));
}

// Each offer must open the matching shop item and report it by name. An empty `gift` marks the
// membership, which opens its own popup instead of a purchase.
TEST_F(LevelEndTest, TheStripLeadsToTheGiftThatItShowsOrToTheMembership) {
    const struct {
        ItemPopType offer;
        std::string_view name;
        std::optional<IAPType> gift;
    } cases[] = {{ItemPopType::GiftNewCome, "GiftNewCome", IAPType::NewCome},
                 {ItemPopType::GiftAdvance, "GiftAdvance", IAPType::Advance},
                 {ItemPopType::Vip, "Vip", std::nullopt}};
    for (const auto& [offer, name, gift] : cases) {
        StartLevel({.level = 19, .coins = 0});
        PopConfigManager::Instance().configList = {{.type = offer}};
        RunOutOfTime();
        DoubleTap(gift ? "OnClickBuyGift" : "OnClickBuyVip");
        EXPECT_EQ(Events("commodity_open").back()["type"].AsString(), name);
        if (gift) {
            ASSERT_TRUE(TapWhenReady("ConfirmPurchase"));
            Wait(3);
            EXPECT_EQ(Coins(), IAPConfig::Instance().Get(*gift).value) << name;
        } else {
            EXPECT_EQ(std::ranges::count(OpenPopups(), "buyVip"), 1);
        }
        Quit();
        // The second gift comes only some time after the first was bought.
        Skip(30 * 24 * 3600);
    }
}

TEST_F(LevelEndTest, GivingUpWaitsThreeSecondsAndARetryNeedsALife) {
    StartLevel({.level = 19, .config = [](auto& switches) { switches.left = true; }});
    RunOutOfTime();
    Wait(2.4f);
    // About 2.7 seconds have passed, counting the 0.3 in RunOutOfTime, so the button must still
    // refuse. It has to give way within the next 0.6.
    EXPECT_FALSE(Tap("PressClose"));
    ASSERT_TRUE(TapWhenReady("PressClose", 0.6f));
    const int lives = LifeManager::Instance().lifeCount;
    DoubleTap("PressRestar");
    EXPECT_TRUE(Play().IsPlaying());
    EXPECT_EQ(LifeManager::Instance().lifeCount, lives);

    // Starts at 1, so lives - 1 are used up and one is left for the level that is about to be
    // lost.
    for (int i = 1; i < lives; ++i) LifeManager::Instance().UseLife();
    Wait(0.5f);
    GiveUp();
    DoubleTap("PressRestar");
    EXPECT_TRUE(WaitForHome());
    EXPECT_EQ(OpenPopups().size(), 1u) << "the popup that sells lives";
}

// With the switch on, closing the time-out screen must start the level again with no popup in
// between.
TEST_F(LevelEndTest, TheAutoRestartSwitchSkipsTheFailScreen) {
    StartLevel({.level = 9, .config = [](auto& switches) { switches.failed_auto_restart = true; }});
    GiveUp();
    EXPECT_TRUE(Play().IsPlaying());
    EXPECT_TRUE(OpenPopups().empty());
}

TEST_F(LevelEndTest, PauseLeadsHomeOnlyAfterItsInterstitial) {
    StartLevel({.level = 9, .interstitials = true});
    ASSERT_TRUE(TapWhenReady("pauseBtn"));
    // Lets ten minutes pass on the clock before the player leaves, while the pause screen is open.
    Skip(600);
    DoubleTap("PressHome");
    Wait(1.5f);
    // The interstitial still holds the player in the level after 1.5 seconds; home comes when it
    // is over.
    EXPECT_FALSE(IsHome());
    EXPECT_TRUE(WaitForHome());
}

TEST_F(LevelEndTest, OnlyTheScreensOfAHardLevelWearItsLook) {
    StartLevel({.level = 20});
    ASSERT_TRUE(TapWhenReady("pauseBtn"));
    // Looks up the newest popup at each call, so it serves both pause screens. The tag's node must
    // exist on each of them, active or not, because the result of Find is used unchecked.
    const auto wearsLook = [&] { return Popups().NewestPopup()->Find("Dialog/HardTag")->IsActive(); };
    EXPECT_TRUE(wearsLook());
    DoubleTap("PressClose");

    // Hub().GamePass() has already run when the screen opens, so the look must come from the level
    // just won, not from the next one.
    EXPECT_TRUE(Complete(1).GetNode().Find("Panel/HardTag")->IsActive()) << "although level 21 is next";
    DoubleTap("claimButton");
    ASSERT_TRUE(WaitForHome());
    Hub().GameStart();
    Popups().ShowGamePause();
    EXPECT_FALSE(wearsLook());
}

}  // namespace
}  // namespace orvandel
