#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace orvandel {

/// Knows how to turn each model so that it shows its best side, in the tray and wherever else it is on display.
class GetRotationTool {
public:
    /// Reads the built-in table at its first use in a run.
    static GetRotationTool& Instance();

    GetRotationTool();
    /// A line is `{name:apple,x:57,y:300,z:305}`, whatever its labels. Throws `ContentError`.
    explicit GetRotationTool(std::string_view table);

    /// Euler angles for a model or a copy of it; zero, with a warning, for an unknown name.
    Vec3 GetRotation(std::string_view name) const;

private:
    std::map<std::string, Vec3, std::less<>> dict;
};

/// The name of the template from which a node of that name was copied.
std::string WithoutClone(std::string_view name);

}  // namespace orvandel
