#include "drive/Subcommands.h"

#include "drive/gallery/Gallery.h"

namespace orvandel {
namespace {

constexpr Subcommand kSubcommands[] = {
    {"gallery", "DIR", "Writes a picture of every screen and popup", RunGallery},
};

}  // namespace

std::span<const Subcommand> Subcommands() { return kSubcommands; }

}  // namespace orvandel
