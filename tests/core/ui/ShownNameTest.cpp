/*
 * Checks how a player's name is shortened for display. Twelve columns fit, and a Chinese character
 * takes two: six of them stay whole, while seven are cut to five and an ellipsis. Control and
 * invisible formatting characters disappear, but markup stays as plain text.
 */
#include "core/ui/ShownName.h"

#include <gmock/gmock.h>

namespace orvandel {
namespace {

TEST(ShownNameTest, ControlsShowAsNothingAndALongNameEndsInAnEllipsis) {
    const struct {
        std::string_view name, shown;
    } cases[] = {
        {"Robin", "Robin"},
        {"Night Owls 7", "Night Owls 7"},
        {"Night Owls 77", "Night Owls…"},
        {"Rob\nin\t\x7f", "Robin"},
        {"Ann\u2028Lee\u202e", "AnnLee"},
        {"\ufeffR\u200bo\u200cb\u200di\u2060n", "Robin"},
        {"\xc2\x85", ""},
        {"\u5c0f\u660e\u5c0f\u660e\u5c0f\u660e", "\u5c0f\u660e\u5c0f\u660e\u5c0f\u660e"},
        {"\u5c0f\u660e\u5c0f\u660e\u5c0f\u660e\u5c0f", "\u5c0f\u660e\u5c0f\u660e\u5c0f…"},
        {"Ab\u5c0f\u660e\u5c0f\u660e\u5c0f", "Ab\u5c0f\u660e\u5c0f\u660e\u5c0f"},
        {"<b>Zed</b>", "<b>Zed</b>"},
        {"", ""},
    };
    for (const auto& [name, shown] : cases) EXPECT_EQ(ShownName(name), shown) << name;
}

}  // namespace
}  // namespace orvandel
