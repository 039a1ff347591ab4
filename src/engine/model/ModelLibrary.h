#pragma once

#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "engine/model/Mesh.h"

/// The models in the assets' "models" folder. The files are indexed at first use, each mesh is built when first asked
/// for, and both then stay unchanged for as long as the process runs. A mistake in a file throws `ContentError`.
namespace orvandel::ModelLibrary {

/// Null when no model has that name.
const Mesh* Find(std::string_view name);
/// Throws `FatalError` when no model has that name.
const Mesh& Get(std::string_view name);
/// Builds the meshes ahead of need, until told to stop. Safe on a thread of its own.
void BuildAhead(const std::stop_token& stop);
/// Every model's name, in the order of the files.
const std::vector<std::string>& Names();

}  // namespace orvandel::ModelLibrary
