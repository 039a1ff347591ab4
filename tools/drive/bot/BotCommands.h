#pragma once

#include <string_view>

namespace orvandel {

class GameDriver;
class Value;
struct Invocation;

// The commands "board" and "play".
void DescribeBoard(GameDriver& game, std::string_view arguments, Value& answer);
void PlayLevel(GameDriver& game, std::string_view goal, Value& answer);

/// The bot plays the levels from the first argument to the second, and every screen between them.
bool RunCampaign(const Invocation& invocation);

}  // namespace orvandel
