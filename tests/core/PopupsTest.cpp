/*
 * Runs the popup layer, the home-page offers and a few text, colour and drag helpers inside a
 * started game and checks what a player would see. A test opens or closes popups through the
 * shared manager, lets frames pass with Wait or Frame, and then compares node names, callbacks or
 * reported events. Closing is animated, so a check right after Close sees another state than one
 * after the wait. The offer tests build on the popup fixture because an offer opens a popup, and
 * an open popup in turn holds offers back.
 */
#include "core/data/CoinsManager.h"
#include "core/data/GameUserData.h"
#include "core/offers/PopConfigManager.h"
#include "core/ui/ExtensionMethod.h"
#include "core/ui/UIDragEventPass.h"
#include "core/util/CommonUtil.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "play/session/GamePlay.h"
#include "support/GameTest.h"
#include "widgets/Kit.h"

namespace orvandel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ItemPopType;

void BuildSheet(Node& root) { PushButton("OK", Tone::Go).AddTo(root); }

// The first member becomes the node's name, which Pile and IsOpen go by. The trailing true makes
// the two notices wait for one another, while a template without it, such as kScale, may be open
// twice at once.
constexpr PopupTemplate kFade{"fade", PopShowType::Fade, BuildSheet}, kCard{"card", PopShowType::Card, BuildSheet},
    kScale{"scale", PopShowType::Scale, BuildSheet}, kMove{"move", PopShowType::ScaleAndMove, BuildSheet},
    kNotice{"notice", PopShowType::Scale, BuildSheet, true},
    kOtherNotice{"otherNotice", PopShowType::Scale, BuildSheet, true};

class PopupsTest : public GameTest {
protected:
    void SetUp() override { Start(); }

    /// What is shown in the popup canvas, from the back.
    static std::string Pile() {
        std::string pile;
        for (const Node* node : Popups().popCanvas->Children())
            if (node->IsActive()) pile += (pile.empty() ? "" : " ") + node->name;
        return pile;
    }
};

// With the time scale at 0, an animation or delay that ran on game time would stand still, and the
// waits below would find popups half open or half closed.
TEST_F(PopupsTest, EveryStyleOpensAndClosesWhileGameTimeStandsStill) {
    Time::SetScale(0);
    for (const PopupTemplate& view : {kFade, kCard, kScale, kMove}) {
        const std::string name(view.name);
        std::vector<std::string> heard;
        const Object listener;
        BasePopUpManager::ClosePopAction->Subscribe(listener,
                                                    [&](auto& closed) { heard.push_back("event " + closed); });
        const Ref<Node> popup = Popups().Open(view, {listener, [&](auto& closed) { heard.push_back(closed); }});
        Wait(0.6f);
        EXPECT_EQ(Pile(), view.showType == PopShowType::Fade ? name : "Cover " + name);
        EXPECT_TRUE(FindPressable("OK")) << name;

        Popups().Close(view);
        // A second close during the first one's animation must change nothing, or the listeners
        // would hear the name twice.
        Popups().Close(view);
        // A fade counts as open until its animation ends, while the others stop counting at once.
        // The button is dead from the first moment in either case.
        EXPECT_EQ(IsOpen(name), view.showType == PopShowType::Fade);
        EXPECT_FALSE(FindPressable("OK")) << name;
        Wait(0.3f);
        EXPECT_THAT(heard, ElementsAre(name, "event " + name));
        EXPECT_FALSE(popup);
        EXPECT_EQ(Pile(), "");
    }
}

TEST_F(PopupsTest, TheCoverFollowsTheNewestPopupAndSurvivesAQuickChange) {
    const Ref<Node> older = Popups().Open(kScale), newer = Popups().Open(kScale);
    Popups().Open(kMove);
    EXPECT_EQ(Pile(), "scale scale Cover move");
    Popups().Close(kMove);
    // Of two popups with the same name the older is closed: its reference is empty after the wait,
    // and newer still holds.
    Popups().Close(kScale);
    Wait(0.3f);
    EXPECT_EQ(Pile(), "Cover scale");
    EXPECT_TRUE(!older && newer);

    Popups().Close(kScale);
    // The cover is still fading out at this point. The card must turn that around; had the old
    // fade run on, the cover would be hidden or too pale half a second later.
    Wait(0.1f);
    Popups().Open(kCard);
    Wait(0.5f);
    EXPECT_EQ(Pile(), "Cover card");
    EXPECT_GT(Popups().cover->color.a, 0.7f);

    Popups().Close(kCard, true);
    Wait(0.3f);
    EXPECT_EQ(Pile(), "Cover");
}

TEST_F(PopupsTest, StackedPopupsTakeTurnsAndAreNeverDoubled) {
    // A request for a notice that is already shown or waiting is dropped. Four requests thus leave
    // notice on screen and otherNotice in line; had the last one counted, notice would come back
    // at the end.
    for (const PopupTemplate& view : {kNotice, kOtherNotice, kOtherNotice, kNotice}) Popups().Open(view);
    EXPECT_EQ(Pile(), "Cover notice");
    Popups().Close(kNotice);
    Wait(0.5f);
    EXPECT_EQ(Pile(), "Cover otherNotice");
    Popups().Close(kOtherNotice);
    Wait(0.3f);
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(PopupsTest, ACloseCallbackMayOpenTheSamePopupAgain) {
    int closes = 0;
    const PopCallback count{App::Owner(), [&](auto&) { ++closes; }};
    // The first popup's callback opens the second from within the close. Round one therefore ends
    // with closes at 0, and round two closes the second popup, whose callback brings it to 1.
    Popups().Open(kScale, {App::Owner(), [&](auto&) { Popups().Open(kScale, count); }});
    for (int expected : {0, 1}) {
        Popups().Close(kScale);
        Wait(0.3f);
        EXPECT_EQ(closes, expected);
    }
}

// A text field takes the first Escape for itself, as it takes Enter.
TEST_F(PopupsTest, EscapeIsTheTopmostPopupsCloseButtonOrTheLevelsPauseButton) {
    const auto escape = [this](size_t popupsLeft) {
        Input::PressKey(Key::Escape);
        Wait(0.5f);
        EXPECT_EQ(OpenPopups().size(), popupsLeft) << testing::PrintToString(OpenPopups());
    };
    escape(0);
    ASSERT_TRUE(TapWhenReady("OnSettingClick"));
    Popups().OpenSettingNameInput();
    ASSERT_TRUE(TapWhenReady("input"));
    ASSERT_TRUE(Input::IsTyping());
    escape(2);
    EXPECT_FALSE(Input::IsTyping());
    escape(1);
    escape(0);

    Quit();
    StartLevel();
    escape(1);
    EXPECT_TRUE(IsOpen("gamePause"));
    escape(0);
    EXPECT_TRUE(GamePlay::Instance().IsPlaying());
    Popups().Open(kScale);
    escape(1);
    EXPECT_TRUE(IsOpen("scale")) << "a popup without a close button keeps the pause button from the key";
}

TEST_F(PopupsTest, ToastsStackUpAndLeave) {
    App::SetLanguage(Language::Chinese);
    Popups().ShowToast("Cancel");
    Popups().ShowToast("Cancel", false);
    Popups().ShowToast("3", false);
    Wait(0.4f);
    std::vector<std::pair<std::string, int>> toasts;
    // A new toast takes height 0 and pushes the earlier ones up by 110, so the first of three ends
    // at 220.
    for (const Node* toast : Popups().GetNode().Children())
        toasts.emplace_back(toast->GetInChildren<Text>()->GetText(), RoundToInt(toast->LocalPosition().y));
    EXPECT_THAT(toasts, ElementsAre(std::pair("取消", 220), std::pair("Cancel", 110), std::pair("3", 0)));
    Wait(2);
    EXPECT_EQ(Popups().GetNode().ChildCount(), 0);
}

class OffersTest : public PopupsTest {
protected:
    static PopConfigManager& Offers() { return PopConfigManager::Instance(); }
    // Takes the entries by value because Init works on each one before the list goes to the
    // manager. An edge of 1 lets every home showing bring an offer; a test that wants a longer gap
    // raises it afterwards.
    static void Offer(std::vector<HomePopConfig> entries) {
        for (HomePopConfig& entry : entries) entry.Init();
        Offers().configList = std::move(entries);
        Offers().homeShowEdge = 1;
    }
    static std::string_view Name(const HomePopConfig* entry) { return entry ? NameOf(entry->type) : "none"; }
};

TEST_F(OffersTest, OffersTakeTurnsByPriorityAmongThoseThatApply) {
    // The second number is the priority and the third the damping. Vip starts at 100 against
    // Piggy's 70; one damping by 30 brings it level, and it wins the tie. The next puts it behind,
    // so Piggy has a turn, after which the two are level again. The entry with 500 and the daily
    // one do not apply yet.
    Offer({{1, 70, 30, Piggy}, {1, 100, 30, Vip}, {13, 500, 0, Vip}, {1, 900, 0, VipDaily}});
    CoinsManager::Instance().AddPiggyBank(600);
    for (std::string_view expected : {"Vip", "Vip", "Piggy", "Vip", "Piggy"}) {
        HomePopConfig* top = Offers().HomeTopConfig();
        ASSERT_EQ(Name(top), expected);
        top->DampingOnce();
    }
    GameUserData::Instance().BecomeVip();
    EXPECT_EQ(Name(Offers().HomeTopConfig()), "VipDaily");
    EXPECT_EQ(Name(Offers().FaildTopConfig()), "Piggy");
    CommonUtil::NoteNewDay("VIPPickDay");
    CoinsManager::Instance().piggyBankCount = 599;
    EXPECT_EQ(Name(Offers().HomeTopConfig()), "none");
}

TEST_F(OffersTest, AShowingBehindAPopupDoesNotUseUpATurn) {
    Offer({{1, 100, 0, Vip}});
    Offers().homeShowEdge = 3;
    // The first showing of the home page has had its turn, so the next offer is three showings away.
    Popups().Open(kScale);
    EXPECT_FALSE(Offers().HomeTopConfig());
    Popups().Close(kScale);
    // The first two calls fall short of the edge, the third reaches it and the count starts over.
    // Had the call behind the popup counted, the offer would have come one call earlier.
    for (bool offered : {false, false, true, false}) EXPECT_EQ(Offers().HomeTopConfig() != nullptr, offered);
}

TEST_F(OffersTest, TheReportOfTheShopIsKeptUntilAPopupCloses) {
    // A new player has 120 coins, so a price of 120 is covered and 121 is one short.
    Offers().CheckNoCoins(120, ItemListComeFrom::NoCoins_BuyTip);
    EXPECT_THAT(Events("commodity_open"), IsEmpty());
    Offers().CheckNoCoins(121, ItemListComeFrom::NoCoins_BuyTip);
    const Value report = {
        {"from", "NoCoins_BuyTip"}, {"type", "Shop"}, {"time", 1}, {"count", 0}, {"config_version", 0}};
    EXPECT_EQ(*PopConfigManager::nowDic, report);
    EXPECT_EQ(Events("commodity_open").size(), 1);
    Popups().Open(kFade);
    Popups().Close(kFade);
    Wait(0.3f);
    EXPECT_TRUE(PopConfigManager::nowDic->IsNull());
}

TEST_F(OffersTest, AnOfferForLackOfCoinsLeadsToTheShopOnlyWhileTheyStillLack) {
    Offer({{1, 100, 0, Vip}});
    // The price is 200 against 120 coins. With nothing gained the player still lacks 80 and the
    // shop follows the offer; with 80 more the price is met and it does not.
    for (const int gained : {0, 80}) {
        Offers().CheckNoCoins(200, ItemListComeFrom::NoCoins_BoxOut);
        ASSERT_THAT(OpenPopups(), ElementsAre("buyVip"));
        CoinsManager::Instance().AddCoins(gained);
        Popups().CloseBuyVip();
        Wait(0.3f);
        EXPECT_EQ(IsOpen("shop"), gained == 0);
        EXPECT_TRUE(PopConfigManager::nowDic->IsNull());
        Popups().CloseShop();
        Wait(0.3f);
    }
    std::vector<std::string> opened;
    for (const Value& event : Events("commodity_open")) opened.push_back(event["type"].AsString());
    EXPECT_THAT(opened, ElementsAre("Vip", "Shop", "Vip"));
}

TEST_F(OffersTest, ComingHomeOpensTheOffersInTurnAndTheFirstIsReportedAsSuch) {
    Offer({{1, 100, 30, Vip}, {1, 90, 0, Piggy}});
    CoinsManager::Instance().AddPiggyBank(600);
    for (const std::string_view popup : {"buyVip", "piggyPopup"}) {
        Hub().GameStart();
        Wait(0.3f);
        Hub().GameBack();
        ASSERT_TRUE(WaitForPopup(popup, 1));
        Popups().CloseBuyVip();
    }
    std::vector<std::string> origins;
    for (const Value& event : Events("commodity_open")) origins.push_back(event["from"].AsString());
    EXPECT_THAT(origins, ElementsAre("Home_First", "Home_Back"));
}

using HelpersTest = PopupsTest;

TEST_F(HelpersTest, JapaneseTextsShrinkOnceAndUnknownTermsStay) {
    App::SetLanguage(Language::Japanese);
    Text& text = *Figure("Cancel", 45).AddTo(*Popups().popCanvas).Get<Text>();
    ExtensionMethod::Text_ChangeLanguage(text);
    Frame();
    EXPECT_EQ(text.GetText(), "<size=40.5>キャンセル</size>");
    // Each part is padded to two digits and the fourth is dropped. The size tag must still say
    // 40.5, nine tenths of 45; a second shrinking would give 36.45.
    text.SetText("1:5:30:9");
    ExtensionMethod::ChangeTimeText(text);
    log.clear();
    ExtensionMethod::Text_ChangeLanguage(text, "No such term", "[", "]");
    EXPECT_EQ(text.GetText(), "<size=40.5>01:05:30</size>");
    EXPECT_EQ(log.size(), 1);
}

TEST_F(HelpersTest, ALabelInTheJapaneseFontIsSmallerInJapaneseAndGoesOnFollowingTheLanguage) {
    Text& label = *Label("Cancel", 40).AddTo(*Popups().popCanvas).Get<Text>();
    const Text& latin = *Label("Cancel", 40).AddTo(*Popups().popCanvas).Get<Text>();
    label.font = Hub().japaneseFont;
    App::SetLanguage(Language::Japanese);
    EXPECT_EQ(label.GetText(), "<size=36>キャンセル</size>");
    EXPECT_EQ(latin.GetText(), "キャンセル");
    App::SetLanguage(Language::English);
    EXPECT_EQ(label.GetText(), "Cancel");
}

TEST_F(HelpersTest, ReadsColoursCountriesAndCurves) {
    // Three digits are short for six, so #f0F is FF00FF. A missing hash sign or a wrong number of
    // digits gives the clear colour.
    const std::pair<std::string_view, Color> colors[] = {{"#4B7940", Color::Hex(0x4B7940)},
                                                         {"#f0F", Color::Hex(0xFF00FF)},
                                                         {"Red", Color::Hex(0xFF0000)},
                                                         {"4B7940", kClear},
                                                         {"#12", kClear}};
    for (const auto& [text, color] : colors) EXPECT_EQ(ExtensionMethod::GetColorByString(text), color) << text;

    EXPECT_EQ(Hub().countryTool.GetFullCountryName("us"), "United States");
    EXPECT_EQ(Hub().countryTool.GetFullCountryName("zz"), "Country");
    EXPECT_EQ(Hub().countryTool.FlagSprite("jp"), "emoji:🇯🇵");

    for (const auto& [controls, points] : {std::pair{3, 0}, {4, 51}, {6, 26}, {7, 51}})
        EXPECT_EQ(ExtensionMethod::BezierPath(std::vector<Vec3>(controls)).pathPoints.size(), points) << controls;
}

TEST_F(HelpersTest, ADragAcrossAnInnerListMovesTheOuterViewOnly) {
    Ref<ScrollView> inner;
    Widget pager = Layer(Group(ScrollList().Size(1000, 1500).Holding(Gap(5000)).Into(inner)).Size(4000, 2000));
    auto& outer = pager.GetNode().Add<ScrollView>();
    outer.content = pager.GetNode().Child(0);
    outer.horizontal = true;
    // With inertia a view could glide on after the first drag and spoil the positions noted for
    // the second.
    outer.vertical = outer.inertia = inner->inertia = false;
    inner->GetNode().Add<UIDragEventPass>();
    std::move(pager).AddTo(*Popups().popCanvas);
    Frame();

    // The first drag is mainly sideways, the second mainly upright. The signed comparisons below
    // suit these two, as 100 > 40 and -40 < 100.
    for (const Vec2 drag : {Vec2(100, 40), Vec2(-40, 100)}) {
        const Vec2 outerBefore = outer.content->AnchoredPosition(), innerBefore = inner->content->AnchoredPosition();
        Drag({270, 480}, Vec2(270, 480) + drag);
        EXPECT_EQ(outer.content->AnchoredPosition() != outerBefore, drag.x > drag.y);
        EXPECT_EQ(inner->content->AnchoredPosition() != innerBefore, drag.x < drag.y);
    }
}

}  // namespace
}  // namespace orvandel
