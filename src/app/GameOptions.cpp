#include "app/GameOptions.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/base/Assets.h"
#include "engine/base/Split.h"
#include "engine/storage/Json.h"
#include "protocol/Envelope.h"

namespace orvandel {
namespace {

constexpr int kShortestSide = 100, kLongestSide = 8192;

std::optional<int> ParseSide(std::string_view text) {
    int pixels = 0;
    const bool whole = std::from_chars(text.begin(), text.end(), pixels).ptr == text.end();
    return whole && pixels >= kShortestSide && pixels <= kLongestSide ? std::optional(pixels) : std::nullopt;
}

/// Every member may be left out. One that is there but unusable would leave the game offline without a word.
std::optional<std::string> FaultOf(const Value& settings) {
    for (const char* name : {"api_url", "team_api_url"})
        if (!settings[name].IsNull() && !settings[name].IsText()) return fmt::format("\"{}\" must be a text", name);
    for (const char* name : {"envelope", "remote_values", "conversion_data"})
        if (!settings[name].IsNull() && !settings[name].IsObject())
            return fmt::format("\"{}\" must be an object", name);
    if (settings["envelope"].IsNull()) return std::nullopt;
    try {
        protocol::EnvelopeSettings::FromJson(nlohmann::ordered_json::parse(WriteJson(settings["envelope"])));
        return std::nullopt;
    } catch (const protocol::ProtocolError& error) {
        return error.what();
    }
}

}  // namespace

Value GameOptions::Settings() const {
    if (settings.empty()) return {};
    Value loaded = LoadSettings(settings);
    if (const std::optional<std::string> fault = FaultOf(loaded))
        throw FatalError(fmt::format("The settings file {} is unusable: {}.", settings, *fault));
    return loaded;
}

std::optional<Vec2> GameOptions::Size() const {
    if (size.empty()) return std::nullopt;
    const std::vector<std::string_view> sides = SplitAt(size, 'x');
    const std::optional<int> width = ParseSide(sides.front()), height = ParseSide(sides.back());
    if (sides.size() == 2 && width && height) return Vec2(*width, *height);
    throw FatalError(fmt::format("--size takes WxH, such as 540x960, with sides from {} to {}, not \"{}\".",
                                 kShortestSide, kLongestSide, size));
}

std::optional<Language> GameOptions::ChosenLanguage() const {
    if (language.empty()) return std::nullopt;
    if (const std::optional<Language> known = ParseLanguage(language)) return known;
    throw FatalError(fmt::format("--language takes English, Chinese or Japanese, not \"{}\".", language));
}

}  // namespace orvandel
