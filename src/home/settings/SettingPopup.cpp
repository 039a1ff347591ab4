/*
 * Drives the settings popup: the switches, the player's name and the feedback mail. The press
 * methods only toggle AudioManager; the pictures follow its change events through the Show
 * methods, so a change made elsewhere shows up here too. OnCreate sets the first state by calling
 * those same methods directly.
 */
#include "home/settings/SettingPopup.h"

#include <fmt/format.h>

#include <cctype>

#include "core/GameManager.h"
#include "core/audio/AudioManager.h"
#include "core/config/GlobalConfig.h"
#include "core/data/AppInfo.h"
#include "core/data/GameConfigKey.h"
#include "core/data/GameUserData.h"
#include "core/popups/PopUpManager.h"
#include "core/ui/ShownName.h"
#include "engine/app/App.h"
#include "engine/device/Device.h"
#include "engine/ui/Text.h"

namespace orvandel {
namespace {

/// A blank becomes "%20", because mail programs show a "+" as it stands.
std::string MyEscapeURL(std::string_view text) {
    std::string escaped;
    for (const unsigned char c : text) {
        // Bytes from 128 up are escaped one by one, so a two-byte UTF-8 letter becomes two groups
        // such as "%C3%A9". The range check keeps the locale from letting such bytes through as
        // letters.
        const bool plain = (c < 128 && std::isalnum(c)) || c == '-' || c == '_' || c == '.';
        escaped += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

/// The number under which the server knows this device; 0 before it has registered. The device's digest would do as
/// well, but whoever reads that can act as the player.
int SupportNumber() {
    const UserData& player = GameUserData::Instance().data;
    // The team's record comes first, and the registration is used only when there is none.
    return player.teamData ? player.teamData->uid : player.registerData.value_or(UserRegisterData{}).uid;
}

}  // namespace

void SettingPopup::OnCreate() {
    layout->SetActive(GlobalConfig::IsShowTeamSystem());
    layoutNoTeam->SetActive(!GlobalConfig::IsShowTeamSystem());
    // Without a stored name, the text set by the template stays.
    if (const std::string name = GameUserData::Instance().GetUserName(); !name.empty())
        playerName->SetText(ShownName(name));

    // The events tell only of later changes, so the present state has to be shown by hand.
    ShowSound(AudioManager::Instance().isSoundEnabled);
    ShowMusic(AudioManager::Instance().isMusicEnabled);
    ShowVibration(AudioManager::Instance().isVibrationEnabled);
    AudioManager::OnSoundStatusChangedEvent->Subscribe(Bind<&SettingPopup::ShowSound>(*this));
    AudioManager::OnMusicStatusChangedEvent->Subscribe(Bind<&SettingPopup::ShowMusic>(*this));
    AudioManager::OnVibrationStatusChangedEvent->Subscribe(Bind<&SettingPopup::ShowVibration>(*this));
}

void SettingPopup::ShowSound(bool on) {
    soundOpenImage->SetActive(on);
    soundCloseImage->SetActive(!on);
}

void SettingPopup::ShowMusic(bool on) {
    musicOpenImage->SetActive(on);
    musicCloseImage->SetActive(!on);
}

void SettingPopup::ShowVibration(bool on) {
    shakeOpenImage->SetActive(on);
    shakeCloseImage->SetActive(!on);
}

void SettingPopup::PressSound() {
    AudioManager::Instance().ToggleSoundStatus();
    AudioManager::Instance().PlayButtonClickSound();
}

void SettingPopup::PressMusic() { AudioManager::Instance().ToggleMusicStatus(); }

void SettingPopup::PressVibration() {
    AudioManager::Instance().ToggleVibrationStatus();
    // Asked for after the toggle, so that the new setting already applies to this sample.
    AudioManager::Instance().Vibrate(AudioManager::VibrationType::PlaceChess);
}

void SettingPopup::PressReName() {
    if (!GameUserData::Instance().HasLogin()) return;
    // The settings make way before the name input opens.
    Popups().CloseSettings(true);
    Popups().OpenSettingNameInput();
}

void SettingPopup::OnEmailUsClick() {
    const std::string mailbox = GameConfigKey::MailURL();
    // With no mailbox configured, the button does nothing.
    if (mailbox.empty()) return;
    const AppInfo& app = AppInfo::Instance();
    Device& device = App::GetDevice();
    const std::string subject = fmt::format("[{}] Feedback", app.kAppName);
    // The leading line breaks leave the player room to write above the details.
    const std::string body = fmt::format(
        "\n\n\n\n---------------------\nLevel: {}\nSystem: {}\nDevice: {}\nDeviceId: {}\nVersion: {}\n",
        GameManager::Instance().maxLevelID, device.OperatingSystem(), device.Model(), SupportNumber(), app.kAppVersion);
    // Subject and body are escaped separately, which turns a line break into "%0A" and an "&" in a
    // device name into "%26", so neither can end its field early.
    device.OpenUrl(fmt::format("mailto:{}?subject={}&body={}", mailbox, MyEscapeURL(subject), MyEscapeURL(body)));
}

void SettingPopup::PressClose() { Popups().CloseSettings(); }

}  // namespace orvandel
