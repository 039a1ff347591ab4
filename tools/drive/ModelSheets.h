#pragma once

#include <filesystem>

namespace orvandel {

struct HarnessOptions;

/// Writes contact sheets of all models into `folder`: each with its name, as the tray shows it and from two random
/// sides. Gives the number of sheets; throws `FatalError` when one cannot be written.
int DrawModelSheets(const HarnessOptions& options, const std::filesystem::path& folder);

}  // namespace orvandel
