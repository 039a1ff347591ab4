#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvandel {

/// An instrument: a few sine waves, or a band of noise, that swell and die away. Times are seconds.
struct Voice {
    struct Partial {
        float ratio = 1;  ///< To the note's frequency.
        float gain = 1;
    };

    std::vector<Partial> partials;
    float noise = 0;  ///< Above 0, the voice is noise around the note; the higher, the narrower.
    float attack = 0.003f;
    float decay = 0.2f;  ///< The time in which it falls to about a third. Higher partials fall faster.
    float release = 0.05f;
};

struct Note {
    Voice voice;
    float start = 0;
    float hold = 0;  ///< The time until the release begins.
    float frequency = 440;
    float glide = 0;  ///< Semitones by which it moves while held.
    float gain = 1;
};

struct SoundRecipe {
    std::string name;
    float length = 0;
    float peak = 0.5f;  ///< The level to which the mix is brought; 1 is full scale.
    float room = 0;     ///< The share of reverberation.
    bool loop = false;  ///< What rings past the end sounds at the start.
    std::vector<Note> notes;
};

/// Reads the format that docs/content.md describes. Throws `ContentError`.
std::vector<SoundRecipe> ParseSoundRecipes(std::string_view file, std::string_view text);
/// Every recipe in "assets/sounds".
std::vector<SoundRecipe> LoadSoundRecipes();

}  // namespace orvandel
