#include "drive/Subcommands.h"

#include "drive/ModelSheets.h"
#include "drive/bot/Campaign.h"
#include "drive/gallery/Gallery.h"

namespace orvandel {
namespace {

constexpr Subcommand kSubcommands[] = {
    {"models", "DIR", "Writes contact sheets of every model", RunModelSheets},
    {"gallery", "DIR", "Writes a picture of every screen and popup", RunGallery},
    {"campaign", "FROM TO", "Lets the bot play those levels through the real screens", RunCampaign},
};

}  // namespace

std::span<const Subcommand> Subcommands() { return kSubcommands; }

}  // namespace orvandel
