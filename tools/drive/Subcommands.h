#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "harness/Harness.h"

namespace orvandel {

/// What the command line gives a subcommand.
struct Invocation {
    HarnessOptions options;
    /// One for each of the subcommand's parameters.
    std::vector<std::string> arguments;
    /// From `--only`: a subcommand that works through named things leaves out those whose name lacks this.
    std::string only;
};

/// A job that the drive tool does by itself.
struct Subcommand {
    std::string_view name;
    /// Their names, between blanks.
    std::string_view parameters;
    std::string_view description;
    /// Prints a one-line result last, and says whether all went well.
    bool (*run)(const Invocation& invocation);
};

std::span<const Subcommand> Subcommands();

}  // namespace orvandel
