#include "drive/monkey/PaymentPaths.h"

#include <fmt/format.h>

#include <algorithm>

#include "commerce/shop/IAPConfig.h"
#include "commerce/shop/Purchaser.h"
#include "core/GameManager.h"
#include "core/config/GameConfigModel.h"
#include "core/data/GameConfigKey.h"
#include "core/data/GameUserData.h"
#include "core/data/OwedReward.h"
#include "core/data/StoredKeys.h"
#include "core/popups/PopUpManager.h"
#include "core/util/CommonUtil.h"
#include "drive/TeamWorld.h"
#include "drive/bot/Bot.h"
#include "engine/base/Assets.h"
#include "engine/ui/InputField.h"
#include "home/boosters/BuyProp.h"
#include "home/lives/LifeManager.h"
#include "services/ServiceKeys.h"
#include "teams/service/TeamManager.h"

namespace orvandel {
namespace {

/// Long enough for a spin of the wheel and its flight.
constexpr float kSpinning = 6;

/// A text that can be a template's argument.
template <size_t N>
struct FixedText {
    constexpr FixedText(const char (&text)[N]) { std::copy_n(text, N, letters); }
    constexpr std::string_view View() const { return {letters, N - 1}; }
    char letters[N];
};

void Press(GameDriver& game, std::string_view control, float maxSeconds = 5) {
    if (game.TapWhenReady(control, maxSeconds)) return game.Wait(0.3f);
    std::vector<std::string> controls;
    for (const Pressable& pressable : game.Pressables()) controls.push_back(pressable.name);
    throw FatalError(fmt::format("{} cannot be pressed; popups [{}], controls [{}]", control,
                                 fmt::join(game.OpenPopups(), ", "), fmt::join(controls, ", ")));
}

// The paths.

/// Up to its Claim.
void OpenChest(GameDriver& game, std::string_view chest) {
    Press(game, chest);
    Press(game, "openButton");
    game.Wait(1);
}

StartState AtHome() { return {.level = 12, .coins = 300}; }

StartState Member() {
    StartState state = AtHome();
    state.record = [](UserData& record) { record.isVip = true; };
    // The daily reward is among the offers that open by themselves.
    state.offers = true;
    return state;
}

StartState SpinDue() {
    StartState state = AtHome();
    state.config = [](GameConfigModel& switches) { switches.show_turntable = true; };
    return state;
}

StartState AtRewardCoinLevel() { return {.level = 81, .coins = 300}; }

StartState InTournament() {
    StartState state = AtHome();
    state.level = 15;
    state.tournament = true;
    return state;
}

constexpr int kTipAsked = 1;

void AskForHelp(const TeamWorld& world) {
    const Peer ann = world.Register("Ann", 200);
    world.player.Join(ann.CreateTeam("Foxes"));
    ann.AskFor(kTipAsked);
}

/// A start may open offers by themselves, which cover what the trial looks for.
void CloseOffers(GameDriver& game) {
    for (int popup = 0; popup < 4 && !game.OpenPopups().empty(); ++popup) {
        if (!game.TapWhenReady("closeButton", 1)) return;
        game.Wait(0.5f);
    }
}

/// A helped ask still shows its button, under a grey cover, so this asks the server's count of the player's helps,
/// which the team page loads as it opens.
bool OffersHelp(GameDriver& game) {
    CloseOffers(game);
    game.TapWhenReady("teamTab", 3);
    game.Wait(1);
    const std::optional<TeamMemberData>& self = *TeamManager::myData;
    return game.FindPressable("helpIdeaButton").has_value() && self && self->helpCount == 0;
}

/// On the team page's form, with a name typed.
void FillFoundingForm(GameDriver& game) {
    Press(game, "teamTab");
    Press(game, "createButton");
    Press(game, "teamNameInput");
    InputField::Focused()->SetText({});
    game.Type("Owls");
    game.Wait(0.3f);
}

/// A member sees the tabs of a team, and none that founds one.
bool OffersFounding(GameDriver& game) {
    CloseOffers(game);
    game.TapWhenReady("teamTab", 3);
    game.Wait(1);
    return game.FindPressable("createButton").has_value();
}

/// The player leads a team that has collected stars, and the server's activities have ended.
void EndActivities(const TeamWorld& world) {
    constexpr double kPastTheEnd = 73 * 3600;
    world.player.CreateTeam("Foxes");
    world.player.CollectStars(6000);
    world.game.Skip(kPastTheEnd);
}

/// Whether the activity behind that button still offers its award.
template <FixedText kButton, FixedText kClaim>
bool OffersAward(GameDriver& game) {
    if (!game.FindPressable(kClaim.View())) {
        CloseOffers(game);
        game.TapWhenReady(kButton.View(), 3);
        game.Wait(1);
    }
    return game.FindPressable(kClaim.View()).has_value();
}

template <FixedText kButton, FixedText kClaim>
constexpr PaymentPath ServerAward(std::string_view name, std::string_view promise, const char* config) {
    return {.name = name,
            .promise = promise,
            .start = [] { return StartState{.level = TeamWorld::kPlayerLevel}; },
            .reach = [](GameDriver& game) { Press(game, kButton.View()); },
            .pay = [](GameDriver& game) { Press(game, kClaim.View()); },
            .server = config,
            .populate = EndActivities,
            .offers = OffersAward<kButton, kClaim>};
}

void EnterLevel(GameDriver& game) {
    Press(game, "playButton");
    if (!Bot(game).ReachLevel(20)) throw FatalError("no level starts");
}

void Win(GameDriver& game) {
    if (!Bot(game).Play(Bot::Goal::Win)) throw FatalError("the bot loses");
}

/// Up to the box-full screen on which a continue costs coins; the first two are free.
void FillTrayThrice(GameDriver& game) {
    EnterLevel(game);
    for (int time = 0; time < 3; ++time) {
        if (time > 0) Press(game, "SecondClick");
        if (Bot(game).Play(Bot::Goal::Lose)) throw FatalError("the bot wins");
    }
    game.Wait(1);
}

/// Wins the running level, and presses a button of the screen that follows.
void WinThenPress(GameDriver& game, std::string_view button) {
    Win(game);
    game.Wait(1);
    Press(game, button);
}

/// Plays the continued level to a win and claims it: the continue has served, and its price stays paid. Cut short, the
/// level cannot come back, and its price does.
void WinContinuedLevel(GameDriver& game) {
    Win(game);
    game.Wait(3);
    Press(game, "claimButton");
}

/// A won level with its stars claimed, back home.
void WinAndClaim(GameDriver& game) {
    EnterLevel(game);
    Win(game);
    Press(game, "claimButton");
    if (!game.WaitForHome()) throw FatalError("the level does not lead home");
    game.Wait(1);
}

/// Collects stars in the tournament, and comes back once it has ended, up to its award.
void EndTournament(GameDriver& game) {
    Press(game, "PressOk");
    Press(game, "PressClose");
    WinAndClaim(game);
    game.Skip(3 * 24 * 3600);
    game.Restart();
    game.Wait(1);
    Press(game, "activityBtn");
    Press(game, "button");
}

void EnterChainGame(GameDriver& game) {
    Press(game, "smallListButton");
    Press(game, "PlayButton_ZuMa");
    if (!game.WaitUntil(GameManager::IsPlaying)) throw FatalError("the chain game does not start");
}

void RunOutOfTime(GameDriver& game) {
    EnterLevel(game);
    if (!game.WaitUntil([&] { return game.FindPressable("PressCoins").has_value(); }, 600))
        throw FatalError("the time does not run out");
}

StartState FreeCoinsDue() {
    StartState state = AtHome();
    state.prepare = [] { App::Prefs().SetString(StoredKeys::FreeCoinTime, "2025-01-01 00:00:00"); };
    return state;
}

StartState LevelChestDue() {
    StartState state = AtHome();
    state.prepare = [] { App::Prefs().SetInt(GameConfigKey::LOCALKEY_LevelBox, 10); };
    return state;
}

StartState StarChestDue() {
    StartState state = AtHome();
    state.record = [](UserData& record) { record.starCount = 520; };
    return state;
}

// What is bought for money or coins.

/// With the shop open, asks for the item as its button does: what the trial weighs follows the store's answer, and
/// which cells the shop folds away or scrolls is the shop tests' business.
template <IAPType kItem>
void AskForItem(GameDriver& game) {
    Press(game, "OnShopClick");
    Purchaser::Instance().Buy(kItem);
    game.Wait(0.3f);
}

void ConfirmPurchase(GameDriver& game) { Press(game, "ConfirmPurchase"); }

template <IAPType kItem>
constexpr PaymentPath ShopPurchase(std::string_view name, std::string_view promise, StartState (*start)() = AtHome) {
    return {.name = name, .promise = promise, .start = start, .reach = AskForItem<kItem>, .pay = ConfirmPurchase};
}

StartState PiggyBankFull() {
    StartState state = AtHome();
    state.prepare = [] { App::Prefs().SetInt(StoredKeys::PiggyBankCoins, GameConfigKey::PiggyBankMaxCoins); };
    return state;
}

StartState OutOfLives() {
    StartState state = AtHome();
    state.prepare = [] {
        App::Prefs().SetInt(LifeManager::CountKey, 0);
        CommonUtil::NoteDatetime(CommonUtil::Now().AddMinutes(5 * LifeManager::lifeTime), LifeManager::FullTimeKey);
    };
    return state;
}

StartState OutOfBoosters() {
    StartState state = AtHome();
    state.record = [](UserData& record) { record.autoTipCount = record.windCount = record.magnetCount = 0; };
    return state;
}

StartState MagnetOffered() {
    StartState state = OutOfBoosters();
    state.level = 22;
    state.config = [](GameConfigModel& switches) { switches.magnet = true; };
    return state;
}

/// In a level, with that booster's purchase open as its empty button opens it.
template <BuyHintType kBooster>
void AskForBooster(GameDriver& game) {
    EnterLevel(game);
    Popups().ShowBuyProp(kBooster);
    game.Wait(1);
}

void BuyBooster(GameDriver& game) { Press(game, "buyButton"); }

/// The board of a level in which the player bought something is kept as the game quits, and not when it is killed.
constexpr std::string_view kBoardKept = "level to go on with";

// What a start pays.

/// A purchase that the store has charged for and the game never heard of, as a kill leaves one.
template <IAPType kItem>
void KeepPurchase(GameDriver&) {
    App::Prefs().SetString(ServiceKeys::StoreUngranted, IAPConfig::Instance().Get(kItem).productID);
}

/// A level's stars and coins, won and not yet claimed, as a kill leaves them.
void OweLevelReward(GameDriver&) { OwedReward::Level.Owe({.coins = 40, .star = 12}); }

void StartAgain(GameDriver& game) { game.Restart(); }

constexpr PaymentPath kPaths[] = {
    {.name = "free-coins",
     .promise = "coins +20, free coins waiting",
     .start = FreeCoinsDue,
     .reach = [](GameDriver& game) { Press(game, "OnShopClick"); },
     .pay = [](GameDriver& game) { Press(game, "FreeCoinButton"); }},
    {.name = "level-chest",
     .promise = "level chest 15",
     .start = LevelChestDue,
     .reach = [](GameDriver& game) { OpenChest(game, "redTreasureButton"); },
     .pay = [](GameDriver& game) { Press(game, "openButton"); }},
    {.name = "star-chest",
     .promise = "star chest 1000",
     .start = StarChestDue,
     .reach = [](GameDriver& game) { OpenChest(game, "purpleTreasureButton"); },
     .pay = [](GameDriver& game) { Press(game, "openButton"); }},
    {.name = "won-level",
     .promise = "models to unlock +17, stars +, level 13",
     .start = AtHome,
     .reach = EnterLevel,
     .pay = Win,
     .finish = [](GameDriver& game) { Press(game, "claimButton"); },
     .wins = true},
    {.name = "won-level-ad",
     .promise = "models to unlock +17, stars +, level 13",
     .start = AtHome,
     .reach = EnterLevel,
     .pay = [](GameDriver& game) { WinThenPress(game, "watchADButton"); },
     .finish = [](GameDriver& game) { game.WaitForHome(); },
     .wins = true,
     .orAsMuchAs = "won-level"},
    {.name = "reward-coin-level",
     .promise = "coins +, models to unlock +10, level 82",
     .start = AtRewardCoinLevel,
     .reach = EnterLevel,
     .pay = [](GameDriver& game) { WinThenPress(game, "claimButton"); },
     .wins = true},
    {.name = "chain-game",
     .promise = "coins +",
     .start = AtHome,
     .reach = EnterChainGame,
     .pay = [](GameDriver& game) { WinThenPress(game, "claimButton"); },
     .wins = true},
    {.name = "membership-bought",
     .promise = "membership +1",
     .start = AtHome,
     .reach =
         [](GameDriver& game) {
             Press(game, "OnShopClick");
             Press(game, "Details");
             Press(game, "buyButton");
         },
     .pay = [](GameDriver& game) { Press(game, "ConfirmPurchase"); }},
    {.name = "membership-day",
     .promise = "coins +100",
     .start = Member,
     .reach = [](GameDriver&) {},
     .pay = [](GameDriver& game) { Press(game, "claimButton"); }},
    {.name = "lucky-spin",
     .promise = "spins 1",
     .start = SpinDue,
     .reach = [](GameDriver& game) { Press(game, "spinButton"); },
     .pay = [](GameDriver& game) { Press(game, "button"); }},
    {.name = "lucky-spin-ad",
     .promise = "spins 2",
     .start = SpinDue,
     .reach =
         [](GameDriver& game) {
             Press(game, "spinButton");
             Press(game, "button");
             game.Wait(kSpinning);
         },
     .pay = [](GameDriver& game) { Press(game, "button"); }},
    {.name = "local-tournament",
     .promise = "coins +",
     .start = InTournament,
     .reach = EndTournament,
     .pay = [](GameDriver& game) { Press(game, "Claim"); }},
    {.name = "help",
     .promise = "coins +5",
     .start = [] { return StartState{.level = TeamWorld::kPlayerLevel, .coins = 100}; },
     .reach = [](GameDriver& game) { Press(game, "teamTab"); },
     .pay = [](GameDriver& game) { Press(game, "helpIdeaButton"); },
     .server = "{}",
     .populate = AskForHelp,
     .offers = OffersHelp},
    {.name = "team-founding",
     .promise = "coins -200",
     .start = [] { return StartState{.level = TeamWorld::kPlayerLevel, .coins = 300}; },
     .reach = FillFoundingForm,
     .pay = [](GameDriver& game) { Press(game, "createButton"); },
     .server = "{}",
     .offers = OffersFounding},
    ServerAward<"personBattleBtn", "claimButton">("star-tournament", "coins +", "{}"),
    ServerAward<"teamBattleBtn", "continueButton">("team-tournament", "coins +",
                                                   R"({"schedule": {"team": ["team_tournament", "team_chest"]}})"),
    ServerAward<"teamChestBtn", "PressOpen">("team-chest", "coins +", "{}"),
    {.name = "continue-box-full",
     .promise = "coins -100, level 13",
     .start = AtHome,
     .reach = FillTrayThrice,
     .pay = [](GameDriver& game) { Press(game, "PressContinueByCoins"); },
     .finish = WinContinuedLevel},
    {.name = "continue-time-up",
     .promise = "coins -100, level 13",
     .start = AtHome,
     .reach = RunOutOfTime,
     .pay = [](GameDriver& game) { Press(game, "PressCoins"); },
     .finish = WinContinuedLevel},
    ShopPurchase<IAPType::Coins150>("coins-150", "coins +150"),
    ShopPurchase<IAPType::Coins500>("coins-500", "coins +500"),
    ShopPurchase<IAPType::Coins1000>("coins-1000", "coins +1000"),
    ShopPurchase<IAPType::Coins2000>("coins-2000", "coins +2000"),
    ShopPurchase<IAPType::Coins4000>("coins-4000", "coins +4000"),
    ShopPurchase<IAPType::Coins8000>("coins-8000", "coins +8000"),
    ShopPurchase<IAPType::PackageMaster>("master-bundle", "coins +500, tips +5, winds +5"),
    ShopPurchase<IAPType::PackageSuper>("super-bundle", "coins +1000, tips +10, winds +10"),
    ShopPurchase<IAPType::PackageMega>("mega-bundle", "coins +2000, tips +20, winds +20"),
    ShopPurchase<IAPType::PackageGiant>("giant-bundle", "coins +4000, tips +40, winds +40"),
    ShopPurchase<IAPType::PackageLegendary>("legendary-bundle", "coins +8000, tips +80, winds +80"),
    ShopPurchase<IAPType::NewCome>("starter-pack", "coins +200, tips +3, winds +3"),
    ShopPurchase<IAPType::Noads>("no-ads", "ads removed +1"),
    ShopPurchase<IAPType::Piggy>("piggy-bank", "coins +600, piggy bank -600", PiggyBankFull),
    {.name = "advance-offer",
     .promise = "coins +600, tips +10, winds +10",
     .start = AtHome,
     .reach = AskForItem<IAPType::Advance>,
     .pay = ConfirmPurchase},
    {.name = "lives-for-coins",
     .promise = "coins -60, lives +5",
     .start = OutOfLives,
     .reach = [](GameDriver& game) { Press(game, "playButton"); },
     .pay = [](GameDriver& game) { Press(game, "OnCoinsClick"); }},
    {.name = "tips-for-coins",
     .promise = "coins -90, tips +3",
     .start = OutOfBoosters,
     .reach = AskForBooster<BuyHintType::tip>,
     .pay = BuyBooster,
     .apart = kBoardKept},
    {.name = "fans-for-coins",
     .promise = "coins -90, winds +3",
     .start = OutOfBoosters,
     .reach = AskForBooster<BuyHintType::fan>,
     .pay = BuyBooster,
     .apart = kBoardKept},
    {.name = "magnet-offer",
     .promise = "coins -50, magnets +1",
     .start = MagnetOffered,
     .reach =
         [](GameDriver& game) {
             Press(game, "playButton");
             Press(game, "useMagentButton", 10);
         },
     .pay = BuyBooster,
     .apart = kBoardKept},
    {.name = "start-kept-purchase",
     .promise = "coins +8000, tips +80, winds +80",
     .start = AtHome,
     .reach = KeepPurchase<IAPType::PackageLegendary>,
     .pay = StartAgain,
     .paidBefore = true},
    {.name = "start-kept-membership",
     .promise = "coins +200, tips +2, winds +3, membership +1",
     .start = AtHome,
     .reach =
         [](GameDriver& game) {
             App::Prefs().SetInt(Purchaser::kWantBuyKey, 1);
             KeepPurchase<IAPType::Vip>(game);
         },
     .pay = StartAgain,
     .paidBefore = true},
    {.name = "start-owed-reward",
     .promise = "coins +40, stars +12",
     .start = AtHome,
     .reach = OweLevelReward,
     .pay = StartAgain,
     .paidBefore = true},
};

}  // namespace

std::span<const PaymentPath> PaymentPaths() { return kPaths; }

const PaymentPath* FindPaymentPath(std::string_view name) {
    const auto found = std::ranges::find(kPaths, name, &PaymentPath::name);
    return found == std::end(kPaths) ? nullptr : found;
}

}  // namespace orvandel
