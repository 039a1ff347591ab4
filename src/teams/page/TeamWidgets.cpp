/*
 * Composes the kit's widgets into the pieces that team pages and popups share, adding the
 * components that drive them and wiring their fields. The functions only build: showing, hiding
 * and reacting to clicks is left to whoever uses the result.
 */
#include "teams/page/TeamWidgets.h"

namespace orvandel {

Widget TeamBadgeIcon(float size, int badgeId) {
    Widget widget = Widget("TeamBadge").Size(size, size);
    auto& badge = widget.GetNode().Add<TeamBadge>();
    widget.Add(Icon({}, size).Into(badge.shield));
    // The emblem scales with the shield: at size 100 it is 55 wide and shifted by 2.5.
    widget.Add(Icon({}, size * 0.55f).At(0, size * 0.025f).Into(badge.emblem));
    // Comes after both icons are wired, since the badge draws into them.
    badge.Show(badgeId);
    return widget;
}

Widget TabButton(std::string term) {
    Widget button = PushButton(Label(std::move(term), 50, Theme::kOnDark).Fill({26, 0, 26, 0}), Tone::Plain);
    auto& tab = button.GetNode().Add<Team_TabButton>();
    // The dark sprite matches the tone the button is built with, so a new tab looks unlit before
    // any ChangeButtonState.
    tab.darkSprite = Theme::Sprite("button", Tone::Plain);
    tab.lightSprite = Theme::Sprite("button", Tone::Gold);
    return std::move(button).Height(124).Flexible();
}

Widget SubTabBar() {
    return Row(16).Named("Tabs").Pin(Edge::kTop).SpanWidth(30).Height(kSubTabBarHeight).Padded({0, 20, 0, 0});
}

Widget TeamBanner(float height) {
    return Plate("kit/rounded", 0, height).Tinted(Theme::kNavy.WithAlpha(0.55f)).Pin(Edge::kTop, 0, -10).SpanWidth(30);
}

Widget ClosableDialog(DialogLook look, Ref<Button>& closeButton) {
    return EmptyDialog(std::move(look)).Wearing(CornerCloseButton({}).Named("closeButton").Into(closeButton));
}

Widget LoadingVeil() { return Layer(NotePlate(LoadingNote())).Named("LoadingVeil").Blocking().Hidden(); }

Widget NotePlate(Widget note) {
    return Column(0, std::move(note))
        .Padded({70, 56, 70, 56})
        .Over(Background("kit/rounded").Tinted(Theme::kNavy.WithAlpha(0.88f)));
}

}  // namespace orvandel
