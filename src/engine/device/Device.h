#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Notes.h"
#include "engine/text/Language.h"

namespace orvandel {

class DataFolder;

enum class Haptic { Selection, LightImpact, Vibration };

/// The machine on which the game runs.
class Device {
public:
    virtual ~Device() = default;

    /// The same at every launch. It is what the server knows a player by, so it stays out of logs.
    virtual std::string UniqueId() const = 0;
    /// Empty where there is none.
    virtual std::string AdvertisingId() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;
    /// English for a language that the game does not speak.
    virtual Language SystemLanguage() const = 0;
    /// Its name in English, such as "German", whether or not the game speaks it; "Unknown" for a rare one.
    virtual std::string_view SystemLanguageName() const { return LanguageName(SystemLanguage()); }
    /// The player's region in two capitals, such as "US"; empty when unknown.
    virtual std::string CountryCode() const = 0;
    virtual std::vector<std::string> InstalledPackages() const = 0;
    /// Whether a request is worth trying.
    virtual bool IsReachable() const = 0;

    /// Hands a web or mail address to the program that the player uses for it. An empty one opens nothing.
    virtual void OpenUrl(std::string_view url) = 0;
    virtual void PlayHaptic(Haptic haptic) = 0;
};

/// A desktop has no advertising identifier and no motor, and its list of programs is none of a game's business.
class DesktopDevice final : public Device {
public:
    /// Reads the "device-id" file, or makes it.
    explicit DesktopDevice(DataFolder& folder);

    std::string UniqueId() const override { return uniqueId; }
    std::string AdvertisingId() const override { return {}; }
    std::string Model() const override;
    std::string OperatingSystem() const override;
    Language SystemLanguage() const override;
    std::string_view SystemLanguageName() const override;
    std::string CountryCode() const override;
    std::vector<std::string> InstalledPackages() const override { return {}; }
    /// Always: the server may be on this very machine.
    bool IsReachable() const override { return true; }
    void OpenUrl(std::string_view url) override;
    void PlayHaptic(Haptic) override {}

private:
    std::string uniqueId;
};

/// A device whose facts are set by hand, and which notes what it is asked to do.
class FakeDevice final : public Device {
public:
    std::string uniqueId = "test-device";
    std::string advertisingId;
    std::string model = "Test Phone";
    std::string operatingSystem = "Test OS 1.0";
    Language language = Language::English;
    std::string countryCode = "US";
    std::vector<std::string> installedPackages;
    bool reachable = true;

    std::vector<std::string> openedUrls;
    Notes<Haptic> haptics;

    std::string UniqueId() const override { return uniqueId; }
    std::string AdvertisingId() const override { return advertisingId; }
    std::string Model() const override { return model; }
    std::string OperatingSystem() const override { return operatingSystem; }
    Language SystemLanguage() const override { return language; }
    std::string CountryCode() const override { return countryCode; }
    std::vector<std::string> InstalledPackages() const override { return installedPackages; }
    bool IsReachable() const override { return reachable; }
    void OpenUrl(std::string_view url) override {
        if (!url.empty()) openedUrls.emplace_back(url);
    }
    void PlayHaptic(Haptic haptic) override { haptics.Add(haptic); }
};

}  // namespace orvandel
