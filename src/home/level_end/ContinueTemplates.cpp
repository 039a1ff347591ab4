// The screens of a lost level: the two offers to go on, and the fail screen.
#include "commerce/shop/ShopWidgets.h"
#include "core/data/CoinsManager.h"
#include "engine/render/MeshRenderer.h"
#include "home/level_end/BaseChangeHard.h"
#include "home/level_end/ContinueScreen.h"
#include "home/level_end/LevelFail.h"
#include "home/level_end/LevelFailSpeicalView.h"
#include "home/level_end/RewardWidgets.h"
#include "play/tray/BaseBufferManager.h"

namespace orvandel {
namespace {

// Shared by the coin button, the ad button, the cooldown, the coin hint and the bottom ad, so that
// the two rows line up: 385 + 30 + 385 makes 800.
constexpr float kChoiceWidth = 385;

Widget Amount(std::string sprite, int count) { return IconFigure(std::move(sprite), std::to_string(count), 52); }

// Takes the three amounts from the shop's item, so a changed item shows here without an edit.
Widget Goods(IAPType type) {
    const IAPItem& item = IAPConfig::Instance().Get(type);
    return Row(18, Amount("icon/coin", item.value), Amount("icon/tip", item.tipCount),
               Amount("icon/wind", item.fanCount));
}

// The item type supplies title, picture and price button, while the caller hands in the goods and
// the purchase handler; both are moved into the card, so each call needs its own.
Widget Offer(IAPType type, Tone tone, Widget goods, Callback<> onBuy) {
    const IAPItem& item = IAPConfig::Instance().Get(type);
    return Layer(Background(Theme::Sprite("card", tone)).Blocking(),
                 Group(Icon("fx/glow", 280), Icon(item.picture, 210)).CenterOn(Edge::kLeft, 126, 12),
                 Label(item.title, 54, Theme::InkOn(tone)).Width(480).At(-4, 58), std::move(goods).At(-4, -28),
                 PriceButton(type, std::move(onBuy), 54).Size(236, 140).Pin(Edge::kRight, -22, 4));
}

Widget OfferStrip(ContinueScreen& screen, ItemListComeFrom origin) {
    using View = LevelFailSpeicalView;
    // Starts hidden; CheckShow turns it on once there is an offer to show. On the free path of a
    // full tray that call is not made, and the strip stays away.
    Widget strip = Group().Named("OfferStrip").Size(1000, 240).Hidden();
    // The view has to exist before the cards are built, because they bind their buttons to it and
    // store their nodes in its fields.
    auto& view = strip.GetNode().Add<View>();
    screen.failSpeicalView = view;
    // Tells the offer events which of the two screens the player bought from.
    view.comeFromType = origin;
    // Both gifts get the same handler, which finds out from the active node which of them was
    // pressed.
    const auto gift = [&](IAPType type) {
        return Offer(type, Tone::Gold, Goods(type), Bind<&View::OnClickBuyGift>(view));
    };
    // Gift frame, piggy bank and VIP card are all built up front, and CheckShow activates the one
    // that fits the offer. The piggy bank's amount is read here, at building time, and is not
    // refreshed afterwards.
    return std::move(strip).Holding(
        Layer(gift(IAPType::NewCome).Into(view.giftNewCome), gift(IAPType::Advance).Into(view.giftAdvance))
            .Into(view.gift),
        Offer(IAPType::Piggy, Tone::Plain, Amount("icon/coin", CoinsManager::Instance().piggyBankCount),
              Bind<&View::OnClickBuyPiggy>(view))
            .Into(view.piggy),
        Offer(IAPType::Vip, Tone::Bonus, Label("Daily gifts, no ads", 42, Theme::kOnDark).Width(470),
              Bind<&View::OnClickBuyVip>(view))
            .Into(view.vipView));
}

// Takes the ad button's place while the ad is barred and has its width, so the swap does not
// change the row. The text is empty until RefreshCooldown writes the remaining time.
Widget Cooldown(ContinueScreen& screen) {
    return Well(150, kChoiceWidth)
        .Holding(Icon("icon/ad", 84).Pin(Edge::kLeft, 24).Faded(0.55f),
                 Figure({}, 50, Theme::kFaintOnPaper).Fill({116, 0, 20, 0}).Into(screen.timeText))
        .Into(screen.notCanWatchADGO);
}

// The figure comes from kBottomAdCoins, the same constant that PayBottomAd pays out, so label and
// payment agree. The badge gets the number of ads left from RefreshCoinOffers.
Widget BottomAd(ContinueScreen& screen) {
    return PushButton(Row(24, Icon("icon/ad", 76),
                          IconFigure("icon/coin", "+" + std::to_string(ContinueScreen::kBottomAdCoins), 56,
                                     Theme::InkOn(Tone::Gold))),
                      Tone::Gold, Bind<&ContinueScreen::PressBottomAd>(screen))
        .Size(kChoiceWidth, 136)
        .Wearing(Badge().Wire("Text", screen.adTimesText))
        .Into(screen.adBottom);
}

// The handlers come from the caller because ContinueByCoins and ContinueByAd are protected; each
// screen passes its own public wrapper.
Widget PaidChoices(ContinueScreen& screen, Callback<> byCoins, Callback<> byAd) {
    Widget price = IconFigure("icon/coin", std::to_string(ContinueScreen::kPrice), 70, Theme::InkOn(Tone::Go));
    // The upper row holds three widgets, but RefreshCooldown leaves either the ad button or the
    // cooldown active. The lower row belongs to players with fewer than 100 coins; its right half
    // also needs an ad to be left.
    return Column(
        24,
        Row(30, PushButton(std::move(price), Tone::Go, std::move(byCoins)).Width(kChoiceWidth),
            IconPushButton("icon/ad", "Free", Tone::Bonus, std::move(byAd))
                .Width(kChoiceWidth)
                .Into(screen.canWatchADGO),
            Cooldown(screen)),
        Row(30, Label("Not enough coins", 40, Theme::kFaintOnPaper).Size(kChoiceWidth, 50).Into(screen.coinRoot),
            BottomAd(screen)));
}

void AddContinueDialog(Node& root, ContinueScreen& screen, ChangeHardTexts& hard, ItemListComeFrom origin,
                       Widget dialog) {
    CoinCounter().AddTo(root);
    // emplace_back adds an empty reference to the hard look's text list and Wire fills it with the
    // title, so the title is among the texts to be restyled. closeBtnImg receives the corner
    // button's CanvasGroup, through which OfferPaidContinues fades the whole button.
    Column(24,
           WithHardLook(std::move(dialog), hard)
               .Wire("Title", hard.texts.emplace_back())
               .Wearing(CornerCloseButton(Bind<&ContinueScreen::PressClose>(screen)).Faded(1).Into(screen.closeBtnImg)),
           OfferStrip(screen, origin))
        .At(0, -50)
        .AddTo(root);
}

Widget FullTray(LevelBoxOut& screen) {
    Widget slots = Row(6);
    // Each slot appends its model to trayModels, so the order of building is the order in which
    // ShowTray fills them: piece 0 goes into the first slot.
    for (int i = 0; i < BaseBufferManager::maxCount; ++i)
        slots.Add(Plate("kit/rounded", 100, 112)
                      .Tinted(Color::Hex(0xDCE6FF))
                      .Holding(Widget("Model").Size(88, 96).With<MeshGraphic>().Into(screen.trayModels)));
    return Card(Tone::Chrome, 776, 160).Holding(std::move(slots).At(0, 6));
}

}  // namespace

void BuildLevelBoxOut(Node& root) {
    // Added before the dialog is put together, since the widgets bind to this component and write
    // their nodes into it.
    auto& screen = root.Add<LevelBoxOut>();
    // The dialog contains both the paid choices and the free button, which starts hidden. OnCreate
    // swaps them for the first two losses, so both roots must be wired.
    AddContinueDialog(
        root, screen, root.Add<ChangeHard_LevelBoxOut>(), ItemListComeFrom::Revive_BoxOut,
        Dialog({.title = "Box Full!", .spacing = 30},
               Well(470).Holding(Picture("art/box_full").Size(480, 320).At(0, 84), FullTray(screen).At(0, -144)),
               Paragraph("Put them back and play on", kDialogContentWidth),
               PaidChoices(screen, Bind<&LevelBoxOut::PressContinueByCoins>(screen),
                           Bind<&LevelBoxOut::PressContinueByAd>(screen))
                   .Into(screen.paidRoot),
               Pulsing(PushButton("Continue for Free", Tone::Go, Bind<&LevelBoxOut::SecondClick>(screen)), 0.02f)
                   .Width(740)
                   .Hidden()
                   .Into(screen.secondRoot)));
}

void BuildLevelTimeOut(Node& root) {
    auto& screen = root.Add<LevelTimeOut>();
    // There is no free button here, as a timeout goes straight to the paid choices. The "+5:00"
    // and the sentence below it are plain text; if GameAddLeftTime comes to grant another amount,
    // both must be edited by hand.
    AddContinueDialog(
        root, screen, root.Add<ChangeHard_LevelTimeOut>(), ItemListComeFrom::Revive_TimeOut,
        Dialog({.title = "Time's Up!", .spacing = 30},
               Well(420).Holding(Layer(Sunburst(760, kWhite).At(-170, 0)).Fill(8).Clipped(),
                                 Bobbing(Icon("art/alarm_clock", 350).At(-170, 0), 8, 0.9f),
                                 Figure("+5:00", 116, Theme::InkOn(Tone::Go)).Width(380).At(186, 0)),
               Paragraph("Take five more minutes and play on", kDialogContentWidth),
               PaidChoices(screen, Bind<&LevelTimeOut::PressCoins>(screen), Bind<&LevelTimeOut::PressAd>(screen))));
}

void BuildLevelFail(Node& root) {
    auto& fail = root.Add<LevelFail>();
    auto& hard = root.Add<ChangeHard_LevelFailed>();
    Widget dialog =
        Dialog({.title = "Level Failed", .width = 900},
               Well(470, 740).Holding(
                   Bobbing(Icon("icon/heart_broken", 290).At(0, 64), 8),
                   Pill(300, 92).At(10, -158).Holding(Icon("icon/star", 120).CenterOn(Edge::kLeft, 20, 4),
                                                      Figure({}, 60).Fill({80, 0, 24, 0}).Into(fail.starText))),
               IconPushButton("glyph/restart", "Try Again", Tone::Go, Bind<&LevelFail::PressRestar>(fail)).Width(620),
               IconPushButton("glyph/home", "Home", Tone::Plain, Bind<&LevelFail::PressHome>(fail)).Width(620));
    // This hard look holds a single text and not a list, so the title is wired straight into it.
    // No corner close button is added: the two buttons are the ways out. The star figure stays
    // empty until LevelFail::OnShow.
    WithHardLook(std::move(dialog), hard).Wire("Title", hard.text).AddTo(root);
}

}  // namespace orvandel
