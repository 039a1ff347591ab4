/*
 * Checks text from markup to finished layout: which tags are read, which font a character gets,
 * where lines break, how far best fit shrinks, where carets stand and when a text is shaped again.
 * The markup and font tests launch no game; the fixture does, and measures one Text on a new child
 * of the scene root. WidthOf overwrites the value, style and size of that Text, so it has to run
 * before the text under test is shown.
 */
#include "engine/ui/Text.h"

#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "engine/text/Fonts.h"
#include "engine/text/Markup.h"
#include "engine/text/Utf8.h"
#include "harness/Harness.h"

namespace orvandel {
namespace {

using testing::ElementsAre;

TEST(MarkupTest, OnlyTagsThatPairUpAreRead) {
    const std::pair<std::string_view, std::string_view> read[] = {
        {"<b>a<i>b</i></b>", "ab"},
        {"<color=\"red\">a</color> < b <c>", "a < b <c>"},
        {"<<size=20.5>a</size>>", "<a>"},
        {"a\xFF<b>\xE3</b>", "a\uFFFD\uFFFD"},
    };
    for (const auto& [text, plain] : read) EXPECT_EQ(Utf8::Encode(ParseMarkup(text).characters), plain);
    // A tag without its partner, tags that cross and values that give no colour or usable size
    // stay in the text as ordinary characters.
    for (std::string_view text : {"<color=red>a", "a</b>", "<b><i>a</b></i>", "<color=#12>a</color>",
                                  "<size=-1>a</size>", "<size=nan>a</size>", "<size=>a</size>", "<b", "</>"})
        EXPECT_EQ(Utf8::Encode(ParseMarkup(text).characters), text);
}

TEST(MarkupTest, AClosingTagBringsTheOuterStyleBack) {
    // There is one style per character: b sits in all three tags, c gets green back when the red
    // tag closes but keeps size 9.5, and d has neither.
    const auto styles = ParseMarkup("<color=#00FF00>a<size=9.5><color=red>b</color>c</size></color>d").styles;
    ASSERT_EQ(styles.size(), 4u);
    EXPECT_EQ(styles[1].color, Color::Hex(0xFF0000));
    EXPECT_EQ(styles[2].color, Color::Hex(0x00FF00));
    EXPECT_EQ(styles[2].size, 9.5f);
    EXPECT_FALSE(styles[0].size || styles[3].size || styles[3].color);
}

TEST(FontsTest, EachCharacterFindsItsFontAndHanCharactersShareOne) {
    using enum Face;
    const struct {
        std::u32string_view text;
        bool preferChinese;
        std::vector<Face> faces;
    } cases[] = {
        {U"1日🦊", false, {Main, Main, Emoji}}, {U"1日", true, {Main, Chinese}},
        {U"简体", false, {Chinese, Chinese}},      {U"日の", true, {Main, Main}},
        {U"🇯🇵🇫🇷", false, {Emoji, Emoji}},          {U"👩\u200D🚀a", false, {Emoji, Main}},
        {U"1\uFE0F\u20E3", false, {Emoji}},
    };
    for (const auto& [text, preferChinese, expected] : cases) {
        std::vector<Face> faces;
        // Entries with glyph id 0 are left out, so a joined sequence counts once: four regional
        // indicators give two flags, and 1 with U+FE0F and U+20E3 gives one keycap.
        for (const Glyph& glyph : Fonts::Shape(text, preferChinese))
            if (glyph.id != 0) faces.push_back(glyph.face);
        EXPECT_EQ(faces, expected) << Utf8::Encode(text);
    }
    EXPECT_FALSE(Text::HasGlyph(0x0E01));
}

class TextTest : public testing::Test {
protected:
    TextTest() {
        game.Launch();
        text = Scene::Root().AddChild().Add<Text>();
    }

    void Show(std::string value, const TextStyle& style, Vec2 size = Vec2(0)) {
        text->SetText(std::move(value));
        text->SetStyle(style);
        text->GetNode().SetSize(size);
    }
    float WidthOf(std::string value) {
        Show(std::move(value), {});
        return text->PreferredSize().x;
    }
    /// The text with a bar wherever a line begins.
    std::string Lines() const {
        std::string lines;
        const std::u32string characters = Utf8::Decode(text->PlainText());
        // y grows upwards, so a caret lower than the one before it starts a line. The first pass
        // asks for index -1, which must not lie higher than index 0, or a bar would lead the
        // result.
        for (int i = 0; i < std::ssize(characters); ++i)
            lines += (text->CaretPosition(i).y < text->CaretPosition(i - 1).y ? "|" : "") + Utf8::Encode(characters[i]);
        return lines;
    }

    Harness game;
    Ref<Text> text;
};

TEST_F(TextTest, LinesBreakWhereAReaderExpects) {
    const struct {
        std::string text, asWideAs, lines;
    } cases[] = {
        {"one two six", "one two", "one two |six"},
        {"a\nb c", "wide enough", "a\n|b c"},
        {"mmmmmmm", "mmm", "mmm|mmm|m"},
        {"mm", "i", "m|m"},
        {"今日は晴れ", "今日は", "今日は|晴れ"},
        {"今日は、晴", "今日は", "今日|は、晴"},
        {"新チーム", "今日は", "新|チーム"},
    };
    for (const auto& [value, asWideAs, lines] : cases) {
        Show(value, {.horizontal = Align::Start, .wrap = true, .bestFit = false}, {WidthOf(asWideAs), 0});
        EXPECT_EQ(Lines(), lines);
        EXPECT_FLOAT_EQ(text->PreferredSize().y, 55 * (1 + std::ranges::count(lines, '|'))) << lines;
    }

    // Breaking as late as possible would give "one two six |ten", since the first three words just
    // fit; this style has to even out the lines instead.
    Show("one two six ten", {.horizontal = Align::Center, .wrap = true}, {WidthOf("one two six"), 0});
    EXPECT_EQ(Lines(), "one two |six ten");
}

TEST_F(TextTest, BestFitShrinksOnlyWhatWouldNotFit) {
    const float width = WidthOf("Congratulations");
    const struct {
        TextStyle style;
        Vec2 size;
        float scale;
    } cases[] = {
        {{}, {0, 0}, 1},
        {{}, {width, 44}, 1},
        {{}, {width / 2, 0}, 0.5f},
        {{}, {0, 11}, 0.25f},
        {{.bestFit = false}, {10, 10}, 1},
        {{.outlineWidth = width / 2}, {width, 0}, 0.5f},
        {{.wrap = true}, {width * 0.8f, 500}, 0.8f},  // Keeps the word whole.
        {{.wrap = true}, {width * 0.3f, 500}, 1},     // Too long for that.
    };
    // An outline counts on both sides: width + 2 * (width / 2) is twice the limit, hence 0.5.
    for (const auto& [style, size, scale] : cases) {
        Show("Congratulations", style, size);
        EXPECT_NEAR(text->FitScale(), scale, 0.01f) << size.x << " by " << size.y;
    }

    Show("one two one two", {.wrap = true}, {WidthOf("one two") + 1, 80});
    EXPECT_EQ(Lines(), "one two |one two");
    // Two lines measure 44 for the first plus 55 for the second, 99 in all, so a height of 80
    // gives about 0.81.
    EXPECT_NEAR(text->FitScale(), 80 / (44 + 55.0f), 0.01f);
}

TEST_F(TextTest, CaretsFollowAlignmentAndTrailingSpaces) {
    const float width = WidthOf("a ");
    Show("a ", {.horizontal = Align::End, .vertical = Align::Start}, {400, 255});
    // The origin is the centre, so the right edge is at 400 / 2 = 200 and the top at 127.5; half a
    // line of 55 below that is 100.
    EXPECT_NEAR(glm::distance(text->CaretPosition(0), Vec2(200 - width, 100)), 0, 0.01f);
    EXPECT_NEAR(glm::distance(text->CaretPosition(99), Vec2(200, 100)), 0, 0.01f);
    Show("", {.horizontal = Align::Start}, {400, 255});
    EXPECT_EQ(text->CaretPosition(0), Vec2(-200, 0));
}

TEST_F(TextTest, ATermFollowsTheLanguageEvenWhileHiddenUntilATextReplacesIt) {
    // The row needs two languages that differ, or a switch would not show, and no placeholders, as
    // the term is set without arguments.
    const Translation& row = *std::ranges::find_if(Localization::Entries(), [](const Translation& each) {
        return each.japanese != each.english && each.term.find('{') == std::string::npos;
    });
    std::vector<std::string> seen;
    text->onLocalized.Subscribe(*text, [&] { seen.push_back(text->GetText()); });
    text->GetNode().SetActive(false);
    text->SetTerm(row.term);
    App::SetLanguage(Language::Japanese);
    text->SetText("42");
    App::SetLanguage(Language::Chinese);
    EXPECT_THAT(seen, ElementsAre(row.english, row.japanese));
    EXPECT_EQ(text->GetText(), "42");

    text->SetTerm("{1}/{0}{2}", {"7", "{0}"});
    // Substitution is a single pass: the inserted "{0}" is not filled again, and {2}, which has no
    // argument, stays as it is.
    EXPECT_EQ(text->GetText(), "{0}/7{2}");
    EXPECT_EQ(App::Translate("{1}/{0}{2}", 7, "{0}"), text->GetText());
}

TEST_F(TextTest, OnlyAChangeShapesAgainAndAsksForLayout) {
    WidthOf("same");
    // Clears the request left by the first layout, so that the check below sees only what the
    // second, equal call does.
    text->GetNode().TakeLayoutRequest();
    WidthOf("same");
    EXPECT_FALSE(text->GetNode().TakeLayoutRequest());
    EXPECT_EQ(Text::ShapedCount(), 1);
    WidthOf("other");
    EXPECT_TRUE(text->GetNode().TakeLayoutRequest());
    EXPECT_EQ(Text::ShapedCount(), 2);
}

}  // namespace
}  // namespace orvandel
