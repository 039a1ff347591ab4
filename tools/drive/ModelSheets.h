#pragma once

namespace orvandel {

struct Invocation;

/// Writes contact sheets of all models into the folder given: each with its name, as the tray shows it and from two
/// random sides.
bool RunModelSheets(const Invocation& invocation);

}  // namespace orvandel
