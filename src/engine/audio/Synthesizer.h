#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/SoundRecipe.h"

namespace orvandel {

inline constexpr int kSampleRate = 44100;

/// One channel of samples, the same every time.
std::vector<int16_t> Synthesize(const SoundRecipe& recipe);

}  // namespace orvandel
