#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace orvandel {

/// An empty folder that goes away with the test.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "orvandel-XXXXXX";
        path = mkdtemp(pattern.data());
    }
    ~ScratchFolder() { std::filesystem::remove_all(path); }
    ScratchFolder(const ScratchFolder&) = delete;

    std::filesystem::path path;
};

}  // namespace orvandel
