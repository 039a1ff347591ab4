#pragma once

#include <string>
#include <string_view>

#include "engine/base/Color.h"

namespace orvandel {

enum class Tags {
    Null,
    Shop,
    FindObj,
    Activity,
    Track,
    KeepDrop,
    TeamSystem,
    LeaderBoardSystem,
    FixBug,
    SpecialOffer,
    Configlevel,
    DynamicDiffculty,
    ConfigDynamicDiffculty,
    ConfigLooplevel,
};

/// Writes "[tag]:message" to the log, as information. Each form returns the message as it was written.
namespace ExDebug {

inline constexpr Color kRed{1, 0, 0};

std::string Debug(std::string_view message, Tags tag = Tags::Null);
std::string Debug(std::string_view message, Color color, Tags tag);
std::string Debug(std::string_view message, std::string_view tag);
std::string Debug(std::string_view message, Color color, std::string_view tag);

}  // namespace ExDebug
}  // namespace orvandel
