#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/app/Version.h"
#include "engine/base/Random.h"
#include "engine/scene/Event.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Language.h"
#include "engine/text/Localization.h"

namespace orvandel {

class DataFolder;
class Device;
class HttpTransport;
class Localization;
class SoundDevice;
class Value;
class WallClock;

/// What game code may ask of the running application.
namespace App {

inline constexpr std::string_view kName = "Orvandel";
// `kVersion` comes from engine/app/Version.h, which the build writes from CMakeLists.txt.

Preferences& Prefs();
DataFolder& Files();
WallClock& Clock();
Device& GetDevice();
HttpTransport& Http();
SoundDevice& Sounds();
Random& Rng();
/// The settings file; null without one.
const Value& Settings();
bool IsDeveloper();

const Localization& Texts();
std::string Translate(std::string_view term);
/// The translation of `term` with "{0}", "{1}"… filled from `arguments`, as a `Text` fills a term: a translator's slip
/// shows as written and never throws.
template <typename... Arguments>
requires(sizeof...(Arguments) > 0) std::string Translate(std::string_view term, const Arguments&... arguments) {
    const std::string filled[] = {fmt::format("{}", arguments)...};
    return FillSlots(Translate(term), filled);
}
Language CurrentLanguage();
void SetLanguage(Language language);
Event<>& LanguageChanged();

/// Lives for the whole run: the owner of work that must finish whatever became of the screen that asked for it.
const Object& Owner();
/// Runs `call` with the next network and service completions, never inside this call.
void Post(Callback<> call);
/// Asks the window to close.
void RequestQuit();

}  // namespace App
}  // namespace orvandel
