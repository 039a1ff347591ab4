/*
 * Synthesizes the game's sound recipes and measures the samples instead of listening to them.
 * Loudness is the peak as a share of full scale, a click is a sharp bend in the wave, and pitch is
 * the number of cycles in one second. Effects must start promptly and fade out, while the music
 * must join its own beginning. The last test checks that a faulty recipe is reported with its file
 * and line.
 */
#include <gmock/gmock.h>

#include "engine/audio/Synthesizer.h"
#include "engine/base/Assets.h"

namespace orvandel {
namespace {

using Samples = std::span<const int16_t>;

float Peak(Samples samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // Negating happens in `int`, so a lowest sample of -32768 gives 32768, a peak of exactly 1.
    // The samples must not be empty, as `minmax` needs at least one.
    return std::max<int>(-lowest, highest) / 32768.0f;
}

/// The sharpest corner in the wave, which is what a click is.
int SharpestBend(Samples samples) {
    int sharpest = 0;
    for (size_t i = 2; i < samples.size(); ++i) {
        // This is the change of slope at the middle sample: 0, 10, 20 gives 0, while 0, 10, 0
        // gives 20. Fewer than three samples give 0.
        sharpest = std::max(sharpest, std::abs(samples[i] - 2 * samples[i - 1] + samples[i - 2]));
    }
    return sharpest;
}

TEST(SoundTest, EveryEffectIsAudibleUnclippedAndDiesAwayWithinItsLength) {
    std::vector<std::string> names;
    for (const SoundRecipe& recipe : LoadSoundRecipes()) {
        // A looped sound is not meant to die away, so the checks below do not fit it.
        if (recipe.loop) continue;
        SCOPED_TRACE(names.emplace_back(recipe.name));
        const std::vector<int16_t> samples = Synthesize(recipe);
        // This has to stop the test, because the slices below need at least a tenth of a second of
        // samples.
        ASSERT_THAT(samples.size(), testing::AllOf(testing::Ge(kSampleRate / 10), testing::Le(5 * kSampleRate)));
        EXPECT_THAT(Peak(samples), testing::AllOf(testing::Gt(0.25f), testing::Lt(0.8f)));
        EXPECT_EQ(samples.front(), 0);
        EXPECT_GT(Peak(Samples(samples).first(kSampleRate / 10)), 0.05f) << "It starts late";
        EXPECT_LT(Peak(Samples(samples).last(kSampleRate / 30)), 0.01f) << "It is cut off";
    }
    EXPECT_THAT(names, testing::IsSupersetOf({"clickChess", "clearChess", "openChest", "collectionCoinsSound",
                                              "collectionStarSound", "collectPiggyBankCoins", "collectPiggyBankFull",
                                              "levelPass", "levelFail", "propFreeze", "propTip", "boom", "getProps",
                                              "propFan", "CountDown", "clickSound", "turnAroundBGM", "showMedalClip"}));
}

TEST(SoundTest, TheMusicIsLongSoftAndJoinsUpWithoutAClickOrAGap) {
    const std::vector<SoundRecipe> recipes = LoadSoundRecipes();
    const auto recipe = std::ranges::find(recipes, "MusicMain", &SoundRecipe::name);
    ASSERT_NE(recipe, recipes.end());
    std::vector<int16_t> samples = Synthesize(*recipe);
    ASSERT_GE(samples.size(), 30 * kSampleRate);
    EXPECT_NEAR(Peak(samples), 0.3, 0.1);

    constexpr size_t kSeam = kSampleRate / 10;
    // Moves the last tenth of a second to the front, so the end of the loop runs straight into its
    // beginning at index `kSeam`.
    std::ranges::rotate(samples, samples.end() - kSeam);
    const Samples before = Samples(samples).first(kSeam);
    // Four samples, two from either side, hold the two bends that cross the seam. Neither may be
    // sharper than the music just before it.
    EXPECT_LE(SharpestBend(Samples(samples).subspan(kSeam - 2, 4)), SharpestBend(before));
    // The end must still be sounding, or the loop would have an audible gap.
    EXPECT_GT(Peak(before), 0.02f);
}

TEST(SoundTest, NotesAreInTune) {
    for (const auto& [note, hertz] : {std::pair{"A4", 440}, {"C4", 262}, {"F#5", 740}, {"Bb2", 117}}) {
        const std::string text = std::string("voice sine decay 9 : 1\nsound test length 1\nsine : ") + note;
        const std::vector<int16_t> samples = Synthesize(ParseSoundRecipes("test", text).at(0));
        int cycles = 0;
        // Counts upward crossings of zero, one for each cycle. The sound lasts one second, so A4
        // gives about 440; the tolerance of 1 covers rounded pitches and a cycle cut at either
        // end.
        for (size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] <= 0 && samples[i] > 0;
        EXPECT_NEAR(cycles, hertz, 1) << note;
    }
}

TEST(SoundTest, AMistakeInARecipeNamesItsLine) {
    for (const std::string line : {"harp : C4", "bell : H4", "bell at x : C4", "bell loud 2 : C4", "bell at 2 : C4",
                                   "bell at", "bell at -1 : C4", "voice mute", "sound endless"}) {
        EXPECT_THAT([&] { ParseSoundRecipes("a.sound", "voice bell : 1\nsound ding length 1\n" + line); },
                    testing::ThrowsMessage<ContentError>(testing::StartsWith("a.sound:3:")))
            << line;
    }
}

}  // namespace
}  // namespace orvandel
