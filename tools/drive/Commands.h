#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/storage/Value.h"

namespace orvandel {

class GameDriver;

/// Thrown by a command that cannot do what it was asked; its text becomes the answer's "error".
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Carries out one line of the drive tool's input. The answer is an object that begins with "ok".
Value RunCommand(GameDriver& game, std::string_view line);

}  // namespace orvandel
