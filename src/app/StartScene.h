#pragma once

namespace orvandel {

/// Fills the running application's empty scene with the game, whose loading panel then takes over.
void BuildStartScene();

}  // namespace orvandel
