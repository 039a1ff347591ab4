/*
 * Lays out the settings popup and binds its buttons to the methods of SettingPopup. Small helpers
 * make the switches and the rows, and BuildSettings stacks them in a dialog while filling the
 * component's references. Alternative pictures and layouts are all built here; the component
 * decides at run time which are active.
 */
#include "core/audio/AudioManager.h"
#include "home/settings/SettingPopup.h"
#include "widgets/Kit.h"

namespace orvandel {
namespace {

constexpr Color kSwitchedOff = Color::Hex(0xB9A583);

// The sign mirrors the parts: when on, the label sits at -46 and the knob at 72; when off, they
// sit at 46 and -72.
Widget SwitchPicture(bool on) {
    const float side = on ? 1 : -1;
    return Plate("kit/pill", 240, 96)
        .Tinted(on ? Theme::Bottom(Tone::Go) : kSwitchedOff)
        .Holding(Label(on ? "ON" : "OFF", 40, {kWhite}).Width(108).At(-46 * side, 0),
                 Plate("kit/round_gold", 110, 117).At(72 * side, -3));
}

// Both pictures lie in the same tappable area, and SettingPopup keeps one of the two active. The
// press itself does not swap them.
Widget Switch(Callback<> onClick, Ref<Node>& onPicture, Ref<Node>& offPicture) {
    return Tappable(std::move(onClick))
        .Size(260, 130)
        .Holding(SwitchPicture(true).Into(onPicture), SwitchPicture(false).Into(offPicture));
}

Widget Line(Widget icon, Widget caption, Widget control) {
    // Has to be read before the control is moved away below. For a switch 260 wide the caption
    // stops 310 from the right; with the control pinned 32 from that edge, 18 remain between them.
    const float controlWidth = control.GetNode().Size().x;
    return Well(160).Holding(std::move(icon).CenterOn(Edge::kLeft, 86),
                             std::move(caption).Fill({160, 0, controlWidth + 50, 0}).Aligned(Edge::kLeft),
                             std::move(control).Pin(Edge::kRight, -32));
}

Widget Glyph(std::string sprite) { return Icon(std::move(sprite), 88).Tinted(Theme::kOnPaper.fill); }

}  // namespace

void BuildSettings(Node& root) {
    auto& popup = root.Add<SettingPopup>();
    Widget soundSwitch = Switch(Bind<&SettingPopup::PressSound>(popup), popup.soundOpenImage, popup.soundCloseImage);
    // It clicks after it has switched, so that turning the sound on is heard and turning it off is not.
    soundSwitch.GetNode().Add<ButtonAudioListener>().isActive = false;
    // Made ahead of the dialog because the next line needs the reference that Into fills. The term
    // set there is what a player without a name sees.
    Widget name = PlayerText(0, 54).Into(popup.playerName);
    popup.playerName->SetTerm("Player");

    // The name row and the logo take the same place in the column: OnCreate shows the first with
    // teams and the second without.
    Dialog({.title = "Settings", .spacing = 26},
           Line(Icon("icon/avatar", 116), std::move(name),
                IconButton("glyph/edit", Tone::Plain, Bind<&SettingPopup::PressReName>(popup), 108))
               .Into(popup.layout),
           Picture("art/logo").Size(640, 200).Into(popup.layoutNoTeam),
           Line(Glyph("glyph/sound"), Label("Sound", 54), std::move(soundSwitch).As<&SettingPopup::muteButton>(popup)),
           Line(Glyph("glyph/music"), Label("Music", 54),
                Switch(Bind<&SettingPopup::PressMusic>(popup), popup.musicOpenImage, popup.musicCloseImage)
                    .As<&SettingPopup::musicButton>(popup)),
           Line(Glyph("glyph/vibration"), Label("Vibration", 54),
                Switch(Bind<&SettingPopup::PressVibration>(popup), popup.shakeOpenImage, popup.shakeCloseImage)
                    .As<&SettingPopup::shakeButton>(popup)),
           Gap(4),
           IconPushButton("glyph/mail", "Contact Us", Tone::Plain, Bind<&SettingPopup::OnEmailUsClick>(popup))
               .Width(640)
               .As<&SettingPopup::emailUsButton>(popup))
        .Wearing(CornerCloseButton(Bind<&SettingPopup::PressClose>(popup)).As<&SettingPopup::closeButton>(popup))
        .AddTo(root);
}

}  // namespace orvandel
