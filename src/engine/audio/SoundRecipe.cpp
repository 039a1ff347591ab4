/*
 * Reads the text of sound recipes line by line. A "voice" line defines an instrument, "sound" or
 * "loop" begins a recipe, and a line that starts with a voice's name adds notes to the recipe
 * begun last. So a voice must stand before the phrases that use it, and the beat of a sound holds
 * for its phrases until the next sound. A mistake throws `ContentError` with the file and line.
 * The parser keeps views into the text, which must outlive it, but the finished recipes own their
 * data.
 */
#include "engine/audio/SoundRecipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "engine/base/Assets.h"
#include "engine/base/Split.h"

namespace orvandel {
namespace {

class RecipeParser {
public:
    explicit RecipeParser(std::string_view file) : file(file) {}

    std::vector<SoundRecipe> Parse(std::string_view text) {
        for (const std::string_view line : SplitAt(text, '\n')) {
            ++lineNumber;
            words = SplitAt(line, ' ');
            std::erase(words, "");
            if (words.empty() || words[0].starts_with('#')) continue;
            // Backwards, so that `Word` can take the next word cheaply from the end.
            std::ranges::reverse(words);

            const std::string_view first = Word();
            if (first == "voice") {
                ReadVoice();
            } else if (first == "sound" || first == "loop") {
                ReadSound(first == "loop");
            } else {
                ReadPhrase(first);
            }
        }
        return std::move(recipes);
    }

private:
    struct Setting {
        std::string_view name;
        float* value;
    };

    [[noreturn]] void Fail(std::string_view problem, std::string_view word) const {
        throw ContentError(file, lineNumber, fmt::format("{} \"{}\"", problem, word));
    }

    std::string_view Word() {
        if (words.empty()) throw ContentError(file, lineNumber, "the line ends too early");
        const std::string_view word = words.back();
        words.pop_back();
        return word;
    }

    float Number(std::string_view word) const {
        float number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The whole word must be a number, so "3x" fails. The negated comparison also turns away
        // NaN, which `from_chars` accepts.
        if (error != std::errc() || end != word.data() + word.size() || !(std::abs(number) <= 600))
            Fail("no number:", word);
        return number;
    }

    /// Reads pairs of name and number, up to a colon or the end of the line.
    void ReadSettings(std::initializer_list<Setting> settings) {
        while (!words.empty()) {
            const std::string_view name = Word();
            if (name == ":") return;
            const auto setting = std::ranges::find(settings, name, &Setting::name);
            if (setting == settings.end()) Fail("unknown setting", name);
            *setting->value = Number(Word());
            // A glide may go down, so it alone may be negative.
            if (*setting->value < 0 && name != "glide") Fail("a negative value for", name);
        }
    }

    /// "A4" is 440 Hz, "F#3" and "Bb5" are black keys.
    float Frequency(std::string_view note) const {
        // The position in the string is the number of semitones above C, with spaces for the black
        // keys. For "F#3" that is 5 + 1 - 9 = -3 semitones from A, and one octave below the
        // fourth: 440 * 2^(-0.25 - 1), about 185 Hz.
        const size_t key = std::string_view("C D EF G A B").find(note[0]);
        const int accidental = note.size() != 3 ? 0 : note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
        const int octave = note.back() - '0';
        if (key == note.npos || note.size() != (accidental ? 3 : 2) || octave < 0 || octave > 8) Fail("no note:", note);
        return 440 * std::exp2((static_cast<int>(key) + accidental - 9) / 12.0f + octave - 4);
    }

    void ReadVoice() {
        const std::string_view name = Word();
        // A voice defined again replaces the earlier one; notes already read keep their own copy.
        Voice& voice = voices[name] = Voice();
        ReadSettings(
            {{"attack", &voice.attack}, {"decay", &voice.decay}, {"release", &voice.release}, {"noise", &voice.noise}});
        while (!words.empty()) {
            // "2*0.5" is a partial at twice the frequency and half the gain; a bare "3" has a gain
            // of 1.
            const std::vector<std::string_view> halves = SplitAt(Word(), '*');
            voice.partials.push_back({Number(halves[0]), halves.size() > 1 ? Number(halves[1]) : 1});
            if (voice.partials.back().ratio <= 0) Fail("no partial:", halves[0]);
        }
        // Fails when both are given and when neither is.
        if (voice.partials.empty() == (voice.noise == 0)) Fail("either partials or noise make the voice", name);
        // The synthesizer divides by these times.
        if (voice.attack == 0 || voice.decay == 0 || voice.release == 0) Fail("a time of 0 in the voice", name);
    }

    void ReadSound(bool loop) {
        SoundRecipe& recipe = recipes.emplace_back(SoundRecipe{.name = std::string(Word()), .loop = loop});
        beat = 1;
        ReadSettings({{"length", &recipe.length}, {"peak", &recipe.peak}, {"room", &recipe.room}, {"beat", &beat}});
        // The length is given in beats, and is converted after all settings are read because
        // "beat" may follow "length". A length of 16 with a beat of 0.5 makes 8 seconds. A missing
        // length stays 0 and is refused below.
        recipe.length *= beat;
        if (recipe.length < 0.01f || recipe.peak > 1)
            Fail("a length, and a peak of at most 1, are needed for", recipe.name);
    }

    void ReadPhrase(std::string_view voiceName) {
        const auto voice = voices.find(voiceName);
        if (voice == voices.end()) Fail("unknown voice", voiceName);
        if (recipes.empty()) Fail("no sound has begun before", voiceName);

        float time = 0, every = 0, hold = 0, gain = 1, glide = 0, times = 1, slow = 1, fade = 1;
        ReadSettings({{"at", &time},
                      {"every", &every},
                      {"hold", &hold},
                      {"gain", &gain},
                      {"glide", &glide},
                      {"times", &times},
                      {"slow", &slow},
                      {"fade", &fade}});
        if (words.empty()) Fail("no notes for", voiceName);
        // Without a hold the note rings for seven decays, by which time it has fallen to about a
        // thousandth.
        const float held = hold > 0 ? hold * beat : voice->second.attack + 7 * voice->second.decay;
        std::erase(words, "|");
        for (int pass = 0; pass < times; ++pass) {
            // The words are stored backwards, so the reverse iterator reads the notes as written.
            // "C4+E4" is a chord within one step, and "-" is a rest that still takes up its step.
            for (auto step = words.rbegin(); step != words.rend(); ++step) {
                for (const std::string_view note : SplitAt(*step, '+')) {
                    if (note == "-" || note.empty()) continue;
                    if (time * beat >= recipes.back().length) Fail("the sound has ended before", note);
                    recipes.back().notes.push_back({voice->second, time * beat, held, Frequency(note), glide, gain});
                }
                time += every;
                // The changes build up over rests and repeated passes alike. With "every 1 slow 2"
                // the steps fall on beats 0, 1, 3 and 7.
                every *= slow;
                gain *= fade;
            }
        }
    }

    std::string_view file;
    int lineNumber = 0;
    std::vector<std::string_view> words;  ///< The rest of the line, backwards.
    std::map<std::string_view, Voice> voices;
    std::vector<SoundRecipe> recipes;
    float beat = 1;
};

}  // namespace

std::vector<SoundRecipe> ParseSoundRecipes(std::string_view file, std::string_view text) {
    return RecipeParser(file).Parse(text);
}

std::vector<SoundRecipe> LoadSoundRecipes() {
    std::vector<SoundRecipe> all;
    for (const std::string& file : Assets::List("sounds", ".sound")) {
        std::ranges::move(ParseSoundRecipes(file, Assets::Read(file)), std::back_inserter(all));
    }
    return all;
}

}  // namespace orvandel
