/*
 * Renders a recipe into 16-bit mono samples. Each note is added to one float mix, as a sine for
 * each partial or as filtered noise, both shaped by `AddWave`. Then come the room, the folding of
 * a loop's tail into its start or the fade at the end of a single sound, and last the scaling to
 * the recipe's peak. The room must come before the folding, so that its echoes too ring on across
 * the loop's seam.
 */
#include "engine/audio/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/base/Random.h"

namespace orvandel {
namespace {

/// Pitch and loudness are worked out once for this many samples.
constexpr size_t kBlock = 32;
/// How long the last notes of a loop may ring into its start.
constexpr float kLoopTail = 5;
constexpr float kFadeOut = 0.02f;
// Also the least loudness that the mix is scaled by, which keeps silence from causing a division
// by zero.
constexpr float kInaudible = 1e-4f;

size_t Samples(float seconds) { return std::lround(seconds * kSampleRate); }
float Seconds(size_t samples) { return static_cast<float>(samples) / kSampleRate; }

// Rises during the attack, then falls to about 0.37 after each further `decay`, and is brought to
// zero by the release once the hold is over.
float Level(const Note& note, float decay, float time) {
    const float swell = glm::smoothstep(0.0f, note.voice.attack, time);
    const float release = 1 - glm::smoothstep(0.0f, note.voice.release, time - note.hold);
    return swell * release * std::exp(-std::max(time - note.voice.attack, 0.0f) / decay);
}

/// Adds a wave under the note's envelope. `tune` is told the angle that a sample turns; `next` gives a sample.
void AddWave(std::span<float> out, const Note& note, Voice::Partial partial, auto tune, auto next) {
    // A partial at four times the frequency dies away twice as fast.
    const float decay = note.voice.decay / std::sqrt(partial.ratio);
    for (size_t first = 0; first < out.size(); first += kBlock) {
        const float time = Seconds(first);
        const float from = Level(note, decay, time), to = Level(note, decay, Seconds(first + kBlock));
        // The glide is complete when the hold ends. A glide of 12 gives 1.41 times the frequency
        // halfway and twice the frequency from then on.
        const float frequency = note.frequency * partial.ratio * std::exp2(note.glide / 12 * Clamp01(time / note.hold));
        // The level starts from 0, so silence ends the wave only after the attack. Frequencies
        // close to half the sample rate would fold back as false tones, so a wave that reaches
        // them stops.
        if ((from < kInaudible && time > note.voice.attack) || frequency > 0.45f * kSampleRate) return;

        tune(2 * kPi * frequency / kSampleRate);
        const float gain = note.gain * partial.gain, slope = gain * (to - from) / kBlock;
        float level = gain * from;
        for (float& sample : out.subspan(first, std::min(kBlock, out.size() - first))) {
            sample += level * next();
            level += slope;
        }
    }
}

/// A point that circles the origin, which is far cheaper than a sine for every sample.
void AddSine(std::span<float> out, const Note& note, Voice::Partial partial) {
    // The point keeps its place when the angle changes, so a glide makes no jump in the wave.
    // Doubles keep rounding from noticeably changing the circle's radius.
    double x = 1, y = 0, cosine = 1, sine = 0;
    const auto tune = [&](double angle) {
        cosine = std::cos(angle);
        sine = std::sin(angle);
    };
    AddWave(out, note, partial, tune, [&] {
        const double turnedX = x * cosine - y * sine;
        y = x * sine + y * cosine;
        x = turnedX;
        return static_cast<float>(y);
    });
}

/// White noise through a state-variable band-pass filter, about as loud as a sine whatever its width.
void AddNoise(std::span<float> out, const Note& note, Random& random) {
    float band = 0, low = 0, cutoff = 0, loudness = 0;
    const float damping = 1 / note.voice.noise;
    const auto tune = [&](float angle) {
        cutoff = std::tan(angle / 2);
        // The filter's output power grows with angle / damping, and this factor evens it out.
        loudness = std::sqrt(damping / angle);
    };
    AddWave(out, note, {}, tune, [&] {
        const float passed = (band + cutoff * (random.Range(-1.0f, 1.0f) - low)) / (1 + cutoff * (cutoff + damping));
        low += 2 * cutoff * passed;
        band = 2 * passed - band;
        return passed * loudness;
    });
}

/// Schroeder's reverberator: dulled echoes of unrelated lengths, smeared by all-pass filters.
void AddRoom(std::vector<float>& mix, float share) {
    std::vector<float> room(mix.size());
    for (const size_t delay : {1117, 1277, 1423, 1613}) {
        std::vector<float> echo(delay);
        float dulled = 0;
        // `slot` runs round the buffer, so it holds what was stored `delay` samples ago. The
        // feedback of 0.78 is below 1, so the echoes die away.
        for (size_t i = 0, slot = 0; i < mix.size(); ++i, slot = slot + 1 == delay ? 0 : slot + 1) {
            room[i] += echo[slot] / 4;
            dulled += 0.6f * (echo[slot] - dulled);
            echo[slot] = mix[i] + 0.78f * dulled;
        }
    }
    for (const size_t delay : {557, 227}) {
        std::vector<float> echo(delay);
        for (size_t i = 0, slot = 0; i < mix.size(); ++i, slot = slot + 1 == delay ? 0 : slot + 1) {
            const float fed = room[i] + 0.5f * echo[slot];
            room[i] = echo[slot] - 0.5f * fed;
            echo[slot] = fed;
        }
    }
    for (size_t i = 0; i < mix.size(); ++i) mix[i] += share * room[i];
}

}  // namespace

std::vector<int16_t> Synthesize(const SoundRecipe& recipe) {
    const size_t length = Samples(recipe.length);
    std::vector<float> mix(length + (recipe.loop ? Samples(kLoopTail) : 0));
    Random random(1);
    for (const Note& note : recipe.notes) {
        // A note that starts past the end gets an empty span and adds nothing.
        const auto out = std::span(mix).subspan(std::min(Samples(note.start), mix.size()));
        for (const Voice::Partial partial : note.voice.partials) AddSine(out, note, partial);
        if (note.voice.noise > 0) AddNoise(out, note, random);
    }
    if (recipe.room > 0) AddRoom(mix, recipe.room);

    // The remainder serves loops shorter than the tail: in a loop of 2 seconds, what sounds at 2.5
    // and at 4.5 seconds is added at 0.5.
    for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
    const size_t fade = recipe.loop ? 0 : std::min(Samples(kFadeOut), length);
    // Counts back from the last sample, which becomes 0, so the cut does not click.
    for (size_t i = 0; i < fade; ++i) mix[length - 1 - i] *= static_cast<float>(i) / fade;

    float loudest = kInaudible;
    for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
    std::vector<int16_t> samples(length);
    // With a peak of 0.5 and a loudest sample of 2, the scale is 8191.75 and that sample becomes
    // 16383. A peak of at most 1 keeps the result within 16 bits.
    std::ranges::transform(mix, samples.begin(), [scale = 32767 * recipe.peak / loudest](float sample) {
        return static_cast<int16_t>(sample * scale);
    });
    return samples;
}

}  // namespace orvandel
