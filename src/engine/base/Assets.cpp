/*
 * Finds the files that ship with the game from where the running executable lies, so the working
 * directory plays no part. Reading and listing both build on that one root, and a missing file is
 * either an empty result or a FatalError, depending on which read is called.
 */
#include "engine/base/Assets.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace orvandel {

namespace fs = std::filesystem;

ContentError::ContentError(std::string_view file, int line, std::string_view problem)
    : FatalError(fmt::format("{}:{}: {}", file, line, problem)) {}

const fs::path& Assets::Root() {
    // An executable at /opt/game/bin/run gives /opt/game/share/orvandel. The link is read on the
    // first call only.
    static const fs::path root = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/orvandel";
    return root;
}

std::optional<std::string> Assets::TryRead(std::string_view path) {
    std::ifstream file(Root() / path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    // An empty file inserts nothing here and still comes back as an empty string, distinct from
    // nullopt.
    text << file.rdbuf();
    return std::move(text).str();
}

std::string Assets::Read(std::string_view path) {
    if (auto text = TryRead(path)) return *std::move(text);
    throw FatalError(fmt::format("The asset {} is missing.", (Root() / path).string()));
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
    std::error_code error;
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(Root() / folder, error)) {
        if (entry.path().extension() == extension) paths.push_back(entry.path().lexically_relative(Root()));
    }
    if (error) throw FatalError(fmt::format("The asset folder {} is missing.", (Root() / folder).string()));
    // Directory iteration has no fixed order, so sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace orvandel
