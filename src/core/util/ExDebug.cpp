/*
 * Writes tagged debug lines: the overloads that take a Tags value filter out muted categories and
 * look up the name, the coloured one wraps the text, and whatever passes ends in the one overload
 * that calls Log::Info.
 */
#include "core/util/ExDebug.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "core/ui/ExtensionMethod.h"
#include "engine/base/Log.h"

namespace orvandel::ExDebug {
namespace {

/// Name a category here to mute it while looking into another.
constexpr std::array<Tags, 0> IgnoreDebugList{};

// Indexed by the numeric value of Tags, so both lists must keep the same order and length:
// Tags::Track is 4 and finds the fifth name.
constexpr std::string_view kTagNames[] = {
    "Null",
    "Shop",
    "FindObj",
    "Activity",
    "Track",
    "KeepDrop",
    "TeamSystem",
    "LeaderBoardSystem",
    "FixBug",
    "SpecialOffer",
    "Configlevel",
    "DynamicDiffculty",
    "ConfigDynamicDiffculty",
    "ConfigLooplevel",
};

bool IsMuted(Tags tag) { return std::ranges::count(IgnoreDebugList, tag) > 0; }
std::string_view NameOf(Tags tag) { return kTagNames[static_cast<size_t>(tag)]; }

}  // namespace

std::string Debug(std::string_view message, Tags tag) {
    return IsMuted(tag) ? std::string(message) : Debug(message, NameOf(tag));
}

std::string Debug(std::string_view message, Color color, Tags tag) {
    // Muting skips the colouring too, so the caller then gets the plain text back.
    return IsMuted(tag) ? std::string(message) : Debug(message, color, NameOf(tag));
}

std::string Debug(std::string_view message, std::string_view tag) {
    Log::Info(fmt::format("[{}]:{}", tag, message));
    return std::string(message);
}

std::string Debug(std::string_view message, Color color, std::string_view tag) {
    return Debug(ExtensionMethod::ChangeColor(message, color), tag);
}

}  // namespace orvandel::ExDebug
