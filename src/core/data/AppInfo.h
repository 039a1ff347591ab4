#pragma once

#include <string>

namespace orvandel {

/// The facts about the game and the device that requests and analytics carry.
class AppInfo {
public:
    AppInfo();
    static AppInfo& Instance();

    /// Asks for the advertising identifier and, without waiting for it, starts ads, attribution and app analytics.
    void Init();
    /// Model, system, name, store identifier, version and a one-way digest of `kDeviceMd5`.
    const std::string& kUserAgent();

    const std::string kAppName;
    const std::string kAppVersion;
    /// Proves to the server who the player is, so it stays out of logs.
    const std::string kDeviceMd5;
    /// The advertising identifier; empty until it arrives, and where there is none.
    std::string kIDFA;

private:
    void OnAdvertisingId(std::string identifier);
    static void InitManager();

    std::string _kUA;
};

}  // namespace orvandel
