/*
 * Ties the name, parameters and help text of each subcommand to the function that runs it, in one
 * constant table that is handed out as a view.
 */
#include "drive/Subcommands.h"

#include "drive/ModelSheets.h"
#include "drive/bot/Campaign.h"
#include "drive/gallery/Gallery.h"
#include "drive/monkey/SoakCommands.h"

namespace orvandel {
namespace {

// The parameter names set how many arguments a runner may count on: "FROM TO" stands for two and
// an empty text for none. RunModelSheets reads its first argument on the strength of "DIR".
constexpr Subcommand kSubcommands[] = {
    {"models", "DIR", "Writes contact sheets of every model", RunModelSheets},
    {"gallery", "DIR", "Writes a picture of every screen and popup", RunGallery},
    {"campaign", "FROM TO", "Lets the bot play those levels through the real screens", RunCampaign},
    {"monkey", "STEPS", "Plays at random and checks the invariants", RunMonkey},
    {"kills", "COUNT", "Kills a playing game that often, and checks that its files load", RunKills},
    {"kill-trial", "MOMENTS",
     "Kills the game after each kind of payment, and checks that nothing is lost or paid twice", RunKillTrial},
    {"write-kill-trial", "",
     "Kills the game at each write, sync and rename of each kind of payment, and checks the same", RunWriteKillTrial},
    {"full-disk", "STRIDE", "Replays the first levels with the Nth write failing; 1 tries every N", RunFullDisk},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const Subcommand> Subcommands() { return kSubcommands; }

}  // namespace orvandel
