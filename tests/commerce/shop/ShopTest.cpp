/*
 * Plays through purchases, memberships, free coins and special offers against a pretend store, and
 * compares the player's holdings before and after. A purchase goes from the Purchaser or a shop
 * button to the store's dialog, which the test answers by tapping; the store can also fail, defer
 * or deliver a product unasked. The holdings, the recorded analytics and the popups on screen then
 * show whether goods came once, late or not at all. Restarts check that pending purchases, wishes
 * and timers outlive a run, and clock jumps carry the tests across offer windows and days.
 */
#include "commerce/offers/SpecialOfferTimeTool.h"
#include "commerce/shop/Purchaser.h"
#include "commerce/shop/ShopPanel.h"
#include "commerce/shop/ShopPanelModel.h"
#include "core/config/GameConfigModel.h"
#include "core/data/CoinsManager.h"
#include "core/data/GameUserData.h"
#include "core/offers/PopConfigManager.h"
#include "core/popups/PopUpManager.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "services/Services.h"
#include "services/ads/PlaceholderAds.h"
#include "services/store/PretendStore.h"
#include "support/GameTest.h"
#include "support/Holdings.h"
#include "support/SentAnalytics.h"

namespace orvandel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kHour = 3600;

class ShopTest : public GameTest {
protected:
    static PretendStore& Store() { return static_cast<PretendStore&>(*Services::Current().store); }

    // A failed assertion here leaves just this helper, so the calling test carries on and may
    // report further failures that follow from the missing button.
    void Answer(std::string_view button) {
        ASSERT_TRUE(TapWhenReady(button));
        Wait(0.1f);
    }
    void Buy(IAPType type) {
        Purchaser::Instance().Buy(type);
        Answer("ConfirmPurchase");
    }
    // Opens the shop and takes the panel from the newest popup, so no other popup may open on top
    // during the wait.
    ShopPanel& OpenShop() {
        Popups().ShowShop();
        Wait(0.4f);
        return *Popups().NewestPopup()->GetInChildren<ShopPanel>();
    }
    void CloseShop() {
        Popups().CloseShop();
        Wait(0.4f);
    }

    SentAnalytics sent{files};
};

TEST_F(ShopTest, EveryItemGrantsItsGoodsAndReportsItsPrice) {
    Start();
    // The piggy bank pays out what was saved in it, so it needs the 450 coins that its row
    // expects.
    CoinsManager::Instance().AddPiggyBank(450);
    using enum IAPType;
    const struct {
        IAPType type;
        std::string suffix;
        double price;
        int coins, tips, fans;
    } items[] = {
        {Coins150, "coins1", 1.99, 150, 0, 0},
        {Coins500, "coins2", 4.99, 500, 0, 0},
        {Coins1000, "coins3", 9.99, 1000, 0, 0},
        {Coins2000, "coins4", 19.99, 2000, 0, 0},
        {Coins4000, "coins5", 39.99, 4000, 0, 0},
        {Coins8000, "coins6", 79.99, 8000, 0, 0},
        {NewCome, "bestprice", 0.99, 200, 3, 3},
        {PackageMaster, "masterbundle", 6.99, 500, 5, 5},
        {PackageSuper, "superbundle", 12.99, 1000, 10, 10},
        {PackageMega, "megabundle", 24.99, 2000, 20, 20},
        {PackageGiant, "giantbundle", 49.99, 4000, 40, 40},
        {PackageLegendary, "legendarybundle", 99.99, 8000, 80, 80},
        {Piggy, "piggybank", 2.99, 450, 0, 0},
        {Advance, "bestprice2", 4.99, 600, 10, 10},
        {Noads, "noads", 5.99, 0, 0, 0},
        {Vip, "vip", 5.99, 200, 2, 3},
    };
    for (const auto& [type, suffix, price, coins, tips, fans] : items) {
        SCOPED_TRACE(suffix);
        sent.Forget();
        const CommonRewardModel before = Holdings();
        // The row before the membership removes the ads, so the order of the table matters: this
        // holds in the last row and in no earlier one.
        EXPECT_EQ(GameUserData::Instance().IsVipOrRemoveAds(), type == Vip);
        // Buy is called directly here, so the test itself sets the mark that the player wanted the
        // membership.
        if (type == Vip) App::Prefs().SetInt(Purchaser::kWantBuyKey, 1);
        Buy(type);
        // The gift of a membership arrives some time after the purchase, unlike the goods of the
        // other items.
        if (type == Vip) Wait(3);
        // Given the earlier holdings, the helper returns the difference, so the rows need not know
        // what earlier ones added.
        EXPECT_EQ(Holdings(before), (CommonRewardModel{.coins = coins, .tip = tips, .fan = fans}));
        EXPECT_EQ(sent.General("purchase_" + suffix).size(), 1);
        const std::vector<Value> reports = sent.Product("purchase_success");
        ASSERT_EQ(reports.size(), 1);
        EXPECT_EQ(reports[0]["product"], "com.orvandel.app." + suffix);
        EXPECT_EQ(reports[0]["amount"], price);
    }
    Restart();
    EXPECT_TRUE(Record().isVip && Record().isRemoveAds);
    // The count has gone up by one for each of the sixteen rows, and the restart shows that it is
    // stored.
    EXPECT_EQ(App::Prefs().GetInt("Is_Pay_User"), 16);
}

TEST_F(ShopTest, NothingIsGrantedUnlessThePurchaseGoesThrough) {
    Start();
    const CommonRewardModel before = Holdings();
    std::vector<ReslutType> results;
    const Callback<ReslutType> note(App::Owner(), [&](ReslutType result) { results.push_back(result); });

    Purchaser::Instance().Buy(IAPType::Coins500, note);
    // Asked while the first dialog is still open. The call is dropped, so no second dialog is left
    // once the first is cancelled.
    Purchaser::Instance().Buy(IAPType::Coins500);
    Answer("CancelPurchase");
    EXPECT_FALSE(FindPressable("ConfirmPurchase")) << "a double tap asks once";
    // From here on the store answers with error 7, which has to turn up as text in the failure
    // event.
    Store().failure = 7;
    Purchaser::Instance().Buy(IAPType::Coins500, note);
    Answer("ConfirmPurchase");

    EXPECT_THAT(results, ElementsAre(ReslutType::ReslutType_Cancel, ReslutType::ReslutType_Failed));
    EXPECT_EQ(Holdings(), before);
    EXPECT_EQ(sent.General("purchase_coins2_cancel").size(), 1);
    EXPECT_THAT(sent.General("purchase_coins2_failed"), ElementsAre(Value{{"error", "7"}}));
    EXPECT_FALSE(App::Prefs().HasKey("Is_Pay_User"));
}

TEST_F(ShopTest, AMembershipBoughtInsideALevelArrivesWholeAndLeavesTheShopTab) {
    StartLevel({.config = [](auto& switches) { switches.show_team = true; }});
    const CommonRewardModel before = Holdings();
    Popups().OpenBuyVip();
    Answer("buyButton");
    Answer("ConfirmPurchase");
    EXPECT_EQ(Holdings(before), (CommonRewardModel{.coins = 200, .tip = 2, .fan = 3}));
    // The store delivers the same membership again, as if it had not been acknowledged; the
    // holdings must stay as they are.
    Store().Deliver("com.orvandel.app.vip");
    Wait(3);
    EXPECT_EQ(Holdings(before), (CommonRewardModel{.coins = 200, .tip = 2, .fan = 3})) << "the gift comes once";

    Hub().GameBack();
    WaitForHome();
    EXPECT_FALSE(IsOpen("buyVip"));
    // Looked up after the return home, so this is the panel of the shop tab. It has to drop its
    // membership and ad-free cells although the purchase was made elsewhere.
    const ShopPanel& tab = *Scene::Find<ShopPanel>();
    EXPECT_FALSE(tab.vipCell || tab.NoAds);
}

TEST_F(ShopTest, TheHeaderShowsBoughtCoinsThoughTheirFlightIsNeverSeen) {
    // Starting from zero, the number in the header is exactly what was bought.
    Start({.coins = 0});
    ShopPanel& shop = OpenShop();
    shop.OnBuyClick(CanBuyItem::BuyCoins150, shop.GetNode());
    Answer("ConfirmPurchase");
    CloseShop();
    EXPECT_TRUE(Shows("150")) << "the shop closed before a coin landed";

    // The second purchase is made inside a level, where the header cannot follow it. Its 200 coins
    // and the earlier 150 make the 350 expected after the return.
    Hub().GameStart();
    Wait(0.5f);
    Popups().OpenNoADSSpecialOffer();
    Answer("buyCommonButton");
    Answer("ConfirmPurchase");
    Wait(0.5f);
    Hub().GameBack();
    WaitForHome();
    EXPECT_TRUE(Shows("350")) << "bought while home was hidden";
}

TEST_F(ShopTest, TheAdFreePackTakesARunningBannerAway) {
    StartLevel();
    ASSERT_TRUE(Shows("Placeholder ad"));
    Buy(IAPType::Noads);
    EXPECT_FALSE(Shows("Placeholder ad"));
}

TEST_F(ShopTest, AMembershipTakenFromItsPopupBringsItsGiftOnceThoughApprovedInALaterRun) {
    Start();
    // The store now accepts the order without approving it, so confirming the dialog does not yet
    // make the player a member.
    Store().defersSubscriptions = true;
    Purchaser::Instance().BuyVip();
    Answer("ConfirmPurchase");
    EXPECT_FALSE(Record().isVip);
    EXPECT_EQ(sent.General("purchase_vip_store").size(), 1);

    Restart();
    const CommonRewardModel before = Holdings();
    // The approval comes twice in the later run. The wish from the first run brings the gift, and
    // the second delivery must add neither gift nor report.
    for (int delivery = 0; delivery < 2; ++delivery) {
        Store().Deliver("com.orvandel.app.vip");
        Wait(3);
    }
    EXPECT_TRUE(Record().isVip);
    EXPECT_EQ(Holdings(before), (CommonRewardModel{.coins = 200, .tip = 2, .fan = 3}));
    EXPECT_EQ(sent.Product("purchase_success").size(), 1);
}

TEST_F(ShopTest, AMembershipThePlayerDidNotTakeOrTurnedDownComesWithoutTheGift) {
    Start();
    Purchaser::Instance().BuyVip();
    // Turning the dialog down also withdraws the wish, so the delivery after the restart grants
    // the membership without a gift or a report.
    Answer("CancelPurchase");
    Restart();
    const CommonRewardModel before = Holdings();
    Store().Deliver("com.orvandel.app.vip");
    Wait(3);
    EXPECT_TRUE(Record().isVip);
    EXPECT_EQ(Holdings(), before);
    EXPECT_THAT(sent.Product("purchase_success"), IsEmpty());
}

TEST_F(ShopTest, APurchaseTheGameNeverHeardOfIsGrantedOnceAtTheNextStart) {
    Start();
    const CommonRewardModel before = Holdings();
    // Delivered and followed by Quit with no wait between, so that the purchase is left for the
    // next start.
    Store().Deliver(IAPConfig::Instance().Get(IAPType::PackageMaster).productID);
    Quit();
    // The second launch must find nothing left to grant, so both rounds expect the same difference
    // from the beginning.
    for (int launch = 0; launch < 2; ++launch) {
        Restart();
        Wait(3);
        EXPECT_EQ(Holdings(before), (CommonRewardModel{.coins = 500, .tip = 5, .fan = 5})) << launch;
    }
    EXPECT_EQ(sent.Product("purchase_success").size(), 1);
}

TEST_F(ShopTest, FreeCoinsComeEverySixHoursWhicheverShopIsAsked) {
    // The stored time is no valid date. It must count as no waiting time, or the first tap below
    // would find the button locked.
    Start({.coins = 0,
           .config = [](auto& switches) { switches.show_team = true; },
           .prepare = [] { App::Prefs().SetString("canPickFreeCoinTime", "2025-13-xx"); }});
    // Found before the popup opens, so this is the panel of the shop tab and not the one in the
    // popup.
    const ShopPanel& tab = *Scene::Find<ShopPanel>();
    OpenShop();
    EXPECT_TRUE(Tap("FreeCoinButton"));
    // A second tap while the coins are on their way must not pay again, so the total stays at 20.
    Tap("FreeCoinButton");
    CloseShop();
    EXPECT_EQ(Coins(), 20) << "also when the shop closes while they fly";
    EXPECT_FALSE(tab.FreeCoinButton->IsInteractable());

    // One minute short of six hours the coins are still refused, also after a restart; the minute
    // skipped further down makes them available.
    Skip(6 * kHour - 60);
    Restart();
    EXPECT_FALSE(ShopPanelModel::CanPickFreeCoins());
    Skip(60);
    Answer("shopTab");
    Wait(1);
    Answer("FreeCoinButton");
    Wait(3);
    EXPECT_EQ(Coins(), 40);
}

TEST_F(ShopTest, CoinAdsPauseRunOutAndReturnWithTheNextDaysShop) {
    Start({.coins = 0});
    OpenShop();
    // Leaves two of the day's ten ads, each worth 10 coins.
    ShopPanelModel::SetCoinsByADTimes(2);
    Answer("ADSCoin");
    CloseShop();
    Wait(PlaceholderAds::kSeconds);
    EXPECT_EQ(Coins(), 10) << "paid although the shop has closed";

    OpenShop();
    // The pause after the first ad hides the button even in a newly opened shop, until two minutes
    // have gone by.
    EXPECT_FALSE(FindPressable("ADSCoin"));
    Skip(120);
    Answer("ADSCoin");
    Wait(PlaceholderAds::kSeconds);
    EXPECT_TRUE(Shows("20"));
    // The two ads watched here are the ninth and the tenth of the day, so the last report carries
    // 10.
    EXPECT_EQ(sent.Product("store_click_ad").back()["count"], 10);

    Skip(24 * kHour);
    Frame();
    // A shop that is open across midnight keeps its used-up count; closing and opening it brings
    // the new day's ten.
    EXPECT_FALSE(ShopPanelModel::CanWatchAd());
    CloseShop();
    OpenShop();
    EXPECT_EQ(ShopPanelModel::GetCoinsByADTimes(), 10);
}

TEST_F(ShopTest, CellsLeaveWhenBoughtOrExpiredAndFoldedOnesWait) {
    Start({.config = [](auto& switches) { switches.store_fold = true; }});
    ShopPanel& shop = OpenShop();
    Answer("RemoveADS");
    Answer("ConfirmPurchase");
    EXPECT_FALSE(shop.NoAds);
    EXPECT_TRUE(shop.vipCell && shop.SpecialOffer);

    // Four hours end the offer's window, and the frame after the jump lets the open shop notice
    // it.
    Skip(4 * kHour);
    Frame();
    EXPECT_FALSE(shop.SpecialOffer);

    EXPECT_FALSE(shop.moreItemHideInfo.front()->IsActive());
    shop.moreItemButton->onClick.Raise();
    EXPECT_TRUE(shop.moreItemHideInfo.front()->IsActive());
}

TEST_F(ShopTest, OffersFollowTheirCalendarAcrossRelaunches) {
    using enum ShowGift;
    // Hours count from the start. The first offer lives for 4 hours and is back by hour 13. Buying
    // at 16 brings a break of 36 hours, until 52. The next offer begins when it is first asked
    // for, at 53, and lives for 8 hours, until 61. Buying at 70 leads to another break, until 106.
    const DateTime start(2025, 7, 1);
    const struct {
        double hour;
        ShowGift live;
        std::optional<IAPType> thenBuy;
    } calendar[] = {
        {0, Common},
        {3.99, Common},
        {4, None},
        {12, None},
        {13, Common},
        {16, Common, IAPType::NewCome},
        {51.9, None},
        {53, NoADS},
        {60.9, NoADS},
        {61.1, None},
        {70, NoADS, IAPType::Advance},
        {105.9, None},
        {107, NoADS},
    };
    Start();
    for (const auto& [hour, live, thenBuy] : calendar) {
        clock.Set(start.AddHours(hour));
        EXPECT_EQ(SpecialOfferTimeTool::Instance().ShowGiftType(), live) << hour;
        if (!thenBuy) continue;
        Buy(*thenBuy);
        // The schedule has to survive a relaunch, so the hours after a purchase are judged from
        // what was stored.
        Restart();
    }
    EXPECT_EQ(App::Prefs().GetInt("Gift_ShowCount"), 2);
    // The last row asked at hour 107, which opened a new window; the clock has not been set since,
    // so all 8 hours remain.
    EXPECT_EQ(SpecialOfferTimeTool::Instance().GetCanBuyTime().TotalHours(), 8);
}

TEST_F(ShopTest, BuyingTheOfferTakesItsPopupAndButtonAway) {
    Start({.coins = 0});
    Answer("PressOffer");
    Answer("buyCommonButton");
    Answer("ConfirmPurchase");
    Wait(2);
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_FALSE(FindPressable("PressOffer"));
    EXPECT_TRUE(Shows("200")) << "the counter has caught up";

    // Asking for the offer by hand after it was bought must not open anything.
    Popups().OpenNoADSSpecialOffer();
    Wait(0.5f);
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(ShopTest, ANewPlayerIsLeftAloneForFiveLevels) {
    for (const int level : {5, 6}) {
        Start({.level = level, .offers = true});
        Wait(0.5f);
        EXPECT_EQ(IsOpen("noadsSpecialOffer"), level == 6) << level;
    }
    // The loop ends with the start at level 6, so the offer bought here is the one that opened by
    // itself.
    Answer("buyCommonButton");
    Answer("ConfirmPurchase");
    EXPECT_EQ(sent.Product("purchase_success").at(0)["from"], "Home_First");
}

TEST_F(ShopTest, ALackOfCoinsLeadsFromAnOfferToTheShopUnlessTheOfferMendedIt) {
    Start({.coins = 0, .offers = true});
    Answer("closeButton");
    Wait(0.5f);
    // The lack of coins brings up the offer first; closing it without buying leads on to the shop.
    PopConfigManager::Instance().CheckNoCoins(100, ItemListComeFrom::NoCoins_BuyTip);
    Answer("closeButton");
    Wait(0.5f);
    EXPECT_THAT(OpenPopups(), ElementsAre("shop"));
    CloseShop();

    PopConfigManager::Instance().CheckNoCoins(100, ItemListComeFrom::NoCoins_BuyTip);
    // Buying covers the missing 100 coins, so this time no shop follows.
    Answer("buyCommonButton");
    Answer("ConfirmPurchase");
    Wait(0.5f);
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(ShopTest, TheMembershipsLinksOpenOnlyAddressesThatAreSet) {
    options.settings["terms_url"] = "https://example.org/terms";
    Start();
    Popups().OpenBuyVip();
    Answer("termsOfUse");
    // No address is set for this link, so the tap opens nothing and the list keeps its single
    // entry.
    Answer("privacyPolicy");
    EXPECT_THAT(device.openedUrls, ElementsAre("https://example.org/terms"));
}

}  // namespace
}  // namespace orvandel
