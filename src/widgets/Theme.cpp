#include "widgets/Theme.h"

#include <fmt/format.h>

namespace orvandel::Theme {
namespace {

constexpr struct {
    std::string_view name;
    uint32_t top, bottom, lip;
} kTones[] = {
    {"go", 0x8BE83F, 0x3DB522, 0x23801A},    {"plain", 0x55B8FF, 0x2A7DEB, 0x1B4FB0},
    {"gold", 0xFFE04D, 0xFFAA1D, 0xC96F0A},  {"alert", 0xFF7A6B, 0xEB3B3B, 0xA81F2B},
    {"bonus", 0xB583FF, 0x7C47E6, 0x5128A8}, {"chrome", 0x3A57B8, 0x283C8F, 0x1B2456},
};

const auto& Entry(Tone tone) { return kTones[static_cast<int>(tone)]; }

}  // namespace

Color Top(Tone tone) { return Color::Hex(Entry(tone).top); }
Color Bottom(Tone tone) { return Color::Hex(Entry(tone).bottom); }
Color Lip(Tone tone) { return Color::Hex(Entry(tone).lip); }
std::string Sprite(std::string_view shape, Tone tone) { return fmt::format("kit/{}_{}", shape, Entry(tone).name); }

}  // namespace orvandel::Theme
