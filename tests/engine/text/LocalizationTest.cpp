/*
 * Tests text from the bytes up: UTF-8 conversion first, then table parsing, term lookup and slot
 * filling on small literals, and last the rows that Localization::Entries() returns. Those last
 * two tests judge the translation data itself, so they print the file and line of a failing row.
 */
#include "engine/text/Localization.h"

#include <gmock/gmock.h>

#include "engine/base/Assets.h"
#include "engine/text/Utf8.h"

namespace orvandel {
namespace {

TEST(Utf8Test, CharactersOfEveryWidthCountOnce) {
    const std::string text = "aé猫😀";
    EXPECT_EQ(Utf8::Decode(text), U"aé猫😀");
    EXPECT_EQ(Utf8::Encode(U"aé猫😀"), text);
    EXPECT_EQ(Utf8::Length(text), 4);
    EXPECT_EQ(Utf8::Prefix(text, 3), "aé猫");
    EXPECT_EQ(Utf8::Prefix(text, 9), text);
}

TEST(Utf8Test, EachInvalidByteIsOneReplacement) {
    // A stray continuation byte, a byte UTF-8 never uses, a cut-off sequence, an overlong form, a
    // surrogate and a value past U+10FFFF. The count goes by bytes, so the cut-off "\xE7\x8C"
    // gives two replacements.
    for (const std::string bytes : {"\x80", "\xFF", "\xE7\x8C", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        const std::u32string replaced(bytes.size(), Utf8::kReplacement);
        EXPECT_EQ(Utf8::Decode(bytes), replaced);
        EXPECT_EQ(Utf8::Decode(bytes + "a"), replaced + U"a");
    }
}

TEST(LocalizationTest, TablesHaveCommentsEscapesAndAnOptionalEnglishColumn) {
    // "# a note" is dropped, but "#{0}" is a term, and its fourth column replaces it as the
    // English text.
    const auto rows =
        Localization::ParseTable("t.tsv", "# a note\n\nA\\nB\t甲\\n乙\tあ\r\n#{0}\t第{0}\t{0}位\tNo. {0}\n");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].In(Language::English), "A\nB");
    EXPECT_EQ(rows[0].In(Language::Chinese), "甲\n乙");
    EXPECT_EQ(rows[0].In(Language::Japanese), "あ");
    EXPECT_EQ(rows[1].In(Language::English), "No. {0}");
    EXPECT_THAT([] { Localization::ParseTable("t.tsv", "\nPlay\t开始\n"); },
                testing::ThrowsMessage<ContentError>(testing::StartsWith("t.tsv:2:")));
}

TEST(LocalizationTest, UnknownTermsComeBackAndAreNotedOnce) {
    const Localization texts(Language::Japanese);
    EXPECT_EQ(texts.Translate("Cancel"), "キャンセル");
    // "12:30" and the empty term come back without being noted, and the repeat adds no second
    // note.
    for (const char* term : {"No such term", "12:30", "", "No such term"}) EXPECT_EQ(texts.Translate(term), term);
    EXPECT_THAT(texts.MissingTerms(), testing::ElementsAre("No such term"));
}

TEST(LocalizationTest, ATranslatorsSlipInASlotShowsAsWritten) {
    // The second argument looks like a slot: filled text is not scanned again, so "{1}{0}{0}"
    // gives "{0}77".
    const std::vector<std::string> arguments = {"7", "{0}"};
    const struct {
        std::string_view pattern, filled;
    } cases[] = {
        {"Level {0}", "Level 7"}, {"{1}{0}{0}", "{0}77"},     {"{0} of {2}", "7 of {2}"},
        {"Level {0", "Level {0"}, {"{x} {} }{", "{x} {} }{"}, {"{-1}{9}{", "{-1}{9}{"},
    };
    for (const auto& [pattern, filled] : cases) EXPECT_EQ(FillSlots(pattern, arguments), filled) << pattern;
}

TEST(LocalizationTest, NoRowIsHiddenByAnotherOfTheSameTerm) {
    // Only neighbours are compared, which relies on Entries() keeping rows of the same term side
    // by side.
    for (const Translation* previous = nullptr; const Translation& row : Localization::Entries()) {
        EXPECT_FALSE(previous && previous->term == row.term)
            << row.file << ":" << row.line << " repeats \"" << row.term << "\" of " << previous->file;
        previous = &row;
    }
}

TEST(LocalizationTest, EveryTranslationKeepsThePlaceholdersOfItsEnglishText) {
    for (const Translation& row : Localization::Entries()) {
        // Checks presence, not count or order, so a translation may move or repeat a slot.
        for (const char* placeholder : {"{0", "{1", "{2", "{3", "{}"}) {
            const auto has = [&](const std::string& text) { return text.find(placeholder) != text.npos; };
            EXPECT_TRUE(has(row.chinese) == has(row.english) && has(row.japanese) == has(row.english))
                << row.file << ":" << row.line;
        }
    }
}

}  // namespace
}  // namespace orvandel
