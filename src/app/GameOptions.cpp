/*
 * Turns the raw texts of the command line into checked values, each when its accessor is called.
 * An empty option gives an empty result, and an unusable one throws `FatalError` with a message
 * that quotes it or names the settings file. Size and language are parsed on the spot. Settings
 * are loaded first and then pass through a chain of checks that stops at the first fault and hands
 * back its text, or nothing when all is well. The checks build on each other: the shape of the
 * members comes first, then the server addresses, then the envelope's contents.
 */
#include "app/GameOptions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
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

// Needs no look at the error code. Parsing stops at the first character that is no digit, so
// "540p" fails on `ptr`. An empty text or a number too big for an int leaves `pixels` at 0, which
// the lower limit refuses.
std::optional<int> ParseSide(std::string_view text) {
    int pixels = 0;
    const bool whole = std::from_chars(text.begin(), text.end(), pixels).ptr == text.end();
    return whole && pixels >= kShortestSide && pixels <= kLongestSide ? std::optional(pixels) : std::nullopt;
}

constexpr const char* kBases[] = {"api_url", "team_api_url"};

bool IsHostCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-'; }

/// "http://" or "https://" and a host, with or without a port, and nothing after it: requests add their paths.
bool IsBase(std::string_view url) {
    const size_t scheme = url.find("://");
    if (scheme == url.npos || (url.substr(0, scheme) != "http" && url.substr(0, scheme) != "https")) return false;
    std::string_view host = url.substr(scheme + 3);
    // The last colon starts the port, except in a bracketed address without one: "[::1]" ends in a
    // bracket and stays whole, while "[::1]:8470" splits into "[::1]" and "8470". An unbracketed
    // "::1" splits into ":" and "1", and the leftover colon is then refused as a host character.
    if (const size_t colon = host.rfind(':'); colon != host.npos && host.back() != ']') {
        const std::string_view port = host.substr(colon + 1);
        int number = 0;
        const auto [end, error] = std::from_chars(port.begin(), port.end(), number);
        // A path or slash after the port fails here, since the digits must reach the end; without
        // a port, the host's character test refuses it.
        if (port.empty() || error != std::errc() || end != port.end() || number < 1 || number > 65535) return false;
        host = host.substr(0, colon);
    }
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        return std::ranges::all_of(host.substr(1, host.size() - 2),
                                   [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == ':'; });
    return !host.empty() && std::ranges::all_of(host, IsHostCharacter);
}

std::optional<std::string> FaultOfBases(const Value& settings) {
    for (const char* name : kBases) {
        if (settings[name].IsNull()) continue;
        if (!settings[name].IsText()) return fmt::format("\"{}\" must be a text", name);
        if (!IsBase(settings[name].AsString()))
            return fmt::format("\"{}\" must be a scheme and a host, such as http://127.0.0.1:8470", name);
        if (settings["envelope"].IsNull()) return fmt::format("\"{}\" needs an \"envelope\"", name);
    }
    // A request finds its base by the beginning of its address, which would then be ambiguous.
    const std::string main = settings["api_url"].ToText().value_or(""),
                      team = settings["team_api_url"].ToText().value_or("");
    // Every text starts with an empty one, so an absent base must be kept out of the comparison.
    // Two equal bases pass, but ports 80 and 8080 on one host clash, because the address ending in
    // ":80" begins the one ending in ":8080".
    if (!main.empty() && !team.empty() && main != team && (main.starts_with(team) || team.starts_with(main)))
        return "\"api_url\" and \"team_api_url\" must not begin one with the other";
    return std::nullopt;
}

/// Every member may be left out. One that is there but unusable would leave the game offline without a word.
std::optional<std::string> FaultOf(const Value& settings) {
    for (const char* name : {"envelope", "remote_values", "conversion_data"})
        if (!settings[name].IsNull() && !settings[name].IsObject())
            return fmt::format("\"{}\" must be an object", name);
    if (std::optional<std::string> fault = FaultOfBases(settings)) return fault;
    if (settings["envelope"].IsNull()) return std::nullopt;
    try {
        // The parsed settings are thrown away; only whether `FromJson` throws matters here. The
        // envelope goes through text because the parser takes another JSON type than `Value`. By
        // now it is known to be an object.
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
    // The message adds its own full stop, so the texts of faults end without one.
    if (const std::optional<std::string> fault = FaultOf(loaded))
        throw FatalError(fmt::format("The settings file {} is unusable: {}.", settings, *fault));
    return loaded;
}

std::optional<Vec2> GameOptions::Size() const {
    if (size.empty()) return std::nullopt;
    const std::vector<std::string_view> sides = SplitAt(size, 'x');
    const std::optional<int> width = ParseSide(sides.front()), height = ParseSide(sides.back());
    // The count of parts matters even when both sides parse: "540" has one part, which is front
    // and back at once, and "540x960x2" has three.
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
