/*
 * Opens each gallery entry in three languages and searches the scene for what a player would see
 * as broken: untranslated terms, sprites that do not exist, texts shrunk too far and characters
 * without a glyph. Failures give the path of the node, so that it can be found in the screen.
 */
#include "drive/gallery/Gallery.h"

#include <gmock/gmock.h>

#include "engine/render/Particles.h"
#include "engine/scene/Scene.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace orvandel {

// Stands in the namespace of `GalleryEntry`, outside the unnamed one, so that googletest finds it.
// The test names are made from it too, so entry names must be unique and fit for a test name.
void PrintTo(const GalleryEntry& entry, std::ostream* out) { *out << entry.name; }

namespace {

/// Below this share of its size a text is out of keeping with its neighbours, or unreadable.
constexpr float kSmallestFit = 0.55f;

// The root adds nothing, so a node Ok in Panel below it gives "/Panel/Ok".
std::string PathOf(const Node& node) { return node.Parent() ? PathOf(*node.Parent()) + "/" + node.name : ""; }

void ExpectSpritesExist() {
    const auto check = [](const Component& user, const std::string& sprite) {
        EXPECT_TRUE(sprite.empty() || Image::SpriteExists(sprite)) << sprite << " at " << PathOf(user.GetNode());
    };
    for (const Image* image : Scene::Root().GetAllInChildren<Image>(true)) check(*image, image->sprite);
    for (const auto* system : Scene::Root().GetAllInChildren<ParticleSystem>(true))
        check(*system, system->style.sprite);
}

void ExpectTextsAreLegible() {
    for (const Text* text : Scene::FindAll<Text>()) {
        const std::string shown = text->PlainText();
        // A text set at 40 may be shrunk to 22 to fit its box, but no further.
        EXPECT_GE(text->FitScale(), kSmallestFit) << '"' << shown << "\" at " << PathOf(text->GetNode());
        // Spaces, line breaks and other control characters need no glyph.
        for (char32_t character : Utf8::Decode(shown))
            EXPECT_TRUE(character <= U' ' || Text::HasGlyph(character)) << Utf8::Encode(character) << " in " << shown;
    }
}

class GalleryTest : public testing::TestWithParam<GalleryEntry> {};

TEST_P(GalleryTest, IsWholeInEveryLanguage) {
    for (Language language : {Language::English, Language::Chinese, Language::Japanese}) {
        SCOPED_TRACE(LanguageName(language));
        // Each language gets a game of its own, which ends with the round, before the next one
        // starts.
        GameDriver game({.language = language});
        GetParam().Show(game);
        EXPECT_THAT(App::Texts().MissingTerms(), testing::IsEmpty());
        ExpectSpritesExist();
        ExpectTextsAreLegible();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, GalleryTest, testing::ValuesIn(WholeGallery()), testing::PrintToStringParamName());

}  // namespace
}  // namespace orvandel
