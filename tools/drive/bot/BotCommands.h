#pragma once

#include <string_view>

namespace orvandel {

class GameDriver;
class Value;

// The commands "board" and "play".
void DescribeBoard(GameDriver& game, std::string_view arguments, Value& answer);
void PlayLevel(GameDriver& game, std::string_view goal, Value& answer);

}  // namespace orvandel
