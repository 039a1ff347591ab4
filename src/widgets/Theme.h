#pragma once

#include <string>
#include <string_view>

#include "engine/base/Color.h"

namespace orvandel {

enum class Tone {
    Go,      ///< The one main action.
    Plain,   ///< Frames and other actions.
    Gold,    ///< Titles and rewards.
    Alert,   ///< Closing, badges, hard levels.
    Bonus,   ///< Ads and events.
    Chrome,  ///< Headers, the tray, the tab bar.
};

/// The colours of a text. An outline also gives it a drop shadow.
struct Ink {
    Color fill;
    Color outline = kClear;
};

namespace Theme {

inline constexpr Color kPaper = Color::Hex(0xFFF6E3);
inline constexpr Color kWell = Color::Hex(0xF3E2BF);
inline constexpr Color kNavy = Color::Hex(0x1B2456);

inline constexpr Ink kOnPaper{Color::Hex(0x7A4A21)};
inline constexpr Ink kFaintOnPaper{Color::Hex(0xA9835A)};
inline constexpr Ink kOnDark{kWhite, kNavy};
inline constexpr Ink kGoldOnDark{Color::Hex(0xFFE04D), Color::Hex(0x7A3B0A)};

inline constexpr float kSmallText = 36;
inline constexpr float kBodyText = 46;
inline constexpr float kButtonText = 66;
inline constexpr float kTitleText = 78;

Color Top(Tone tone);
Color Bottom(Tone tone);
Color Lip(Tone tone);
inline Ink InkOn(Tone tone) { return {kWhite, Lip(tone)}; }
/// The kit's sprite of a shape in a tone. The shapes are "button", "square", "round", "frame", "card" and "bar".
std::string Sprite(std::string_view shape, Tone tone);

}  // namespace Theme
}  // namespace orvandel
