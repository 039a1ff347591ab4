/*
 * Gathers the facts that identify the game and the device. Name, version and device digest are
 * fixed in the constructor, the advertising identifier is filled in later by a posted task, and
 * the user agent is put together at its first use. Code that reads `kIDFA` soon after Init must
 * therefore be ready for an empty string.
 */
#include "core/data/AppInfo.h"

#include <fmt/format.h>

#include "commerce/ads/MaxBaseAdManager.h"
#include "commerce/analytics/BaseEventManager.h"
#include "commerce/attribution/AppsFlyerManager.h"
#include "core/data/GameConfigKey.h"
#include "core/util/CommonUtil.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"

namespace orvandel {
namespace {

PerRun<AppInfo> instance;

// Removes spaces only; tabs and other white space stay.
std::string WithoutBlanks(std::string_view text) {
    std::string result(text);
    std::erase(result, ' ');
    return result;
}

}  // namespace

AppInfo::AppInfo()
    : kAppName(WithoutBlanks(App::kName)),
      kAppVersion(WithoutBlanks(App::kVersion)),
      kDeviceMd5(CommonUtil::UserMd5(App::GetDevice().UniqueId())) {}

AppInfo& AppInfo::Instance() { return *instance; }

void AppInfo::Init() {
    App::Post({App::Owner(), [this] { OnAdvertisingId(App::GetDevice().AdvertisingId()); }});
    InitManager();
}

void AppInfo::OnAdvertisingId(std::string identifier) {
    Log::Info(
        fmt::format("advertisingId: {}  trackingEnabled:{} error:", identifier, identifier.empty() ? "False" : "True"));
    kIDFA = std::move(identifier);
}

void AppInfo::InitManager() {
    MaxBaseAdManager::Init();
    AppsFlyerManager::Instance().Init();
    BaseEventManager::CheckFirebaseEnable();
}

const std::string& AppInfo::kUserAgent() {
    // Empty means not built yet. Name, version and digest are const, so the text can be kept for
    // the rest of the run.
    if (_kUA.empty()) {
        // The header travels outside the envelope, so it names the device by a digest from which the device digest,
        // the secret half of the token, cannot be found.
        const Device& device = App::GetDevice();
        _kUA = fmt::format("{};{} android/{}/{}/{}/{}", device.Model(), device.OperatingSystem(), kAppName,
                           GameConfigKey::kAppId, kAppVersion, CommonUtil::UserMd5(kDeviceMd5));
    }
    return _kUA;
}

}  // namespace orvandel
