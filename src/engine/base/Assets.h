#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvandel {

/// Something without which the program cannot run. Its message names the thing and is shown to the player as it is.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A mistake in a content file.
class ContentError : public FatalError {
public:
    ContentError(std::string_view file, int line, std::string_view problem);
};

/// The files that ship with the game, by their path below the assets folder.
namespace Assets {

const std::filesystem::path& Root();
std::optional<std::string> TryRead(std::string_view path);
/// Throws `FatalError` when the file is missing.
std::string Read(std::string_view path);
/// The paths of the files below `folder` that end in `extension`, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

}  // namespace Assets
}  // namespace orvandel
