#include "app/GameOptions.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/app/Application.h"
#include "engine/base/Assets.h"
#include "engine/base/Split.h"

namespace orvandel {
namespace {

constexpr int kShortestSide = 100, kLongestSide = 8192;

std::optional<int> ParseSide(std::string_view text) {
    int pixels = 0;
    const bool whole = std::from_chars(text.begin(), text.end(), pixels).ptr == text.end();
    return whole && pixels >= kShortestSide && pixels <= kLongestSide ? std::optional(pixels) : std::nullopt;
}

}  // namespace

Value GameOptions::Settings() const { return settings.empty() ? Value() : LoadSettings(settings); }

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
