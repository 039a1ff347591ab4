/*
 * Writes gallery entries as PNG files. RunGallery goes through the entries of all features, picks
 * them by name and hands each to WritePicture, which gives it a driver of its own, so no game
 * state is carried from one picture to the next.
 */
#include "drive/gallery/Gallery.h"

#include <fmt/format.h>

#include "drive/Subcommands.h"
#include "engine/base/Assets.h"

namespace orvandel {
namespace {

// The options come by value, as they are changed and then moved into the driver.
void WritePicture(const GalleryEntry& entry, HarnessOptions options, const std::filesystem::path& file) {
    // Each entry makes its own player, and must not touch a real one's files.
    options.data.clear();
    GameDriver game(std::move(options));
    entry.Show(game);
    if (!game.Shot(file)) throw FatalError(fmt::format("{} cannot be written.", file.string()));
}

}  // namespace

void GalleryEntry::Show(GameDriver& game) const {
    reach(game);
    game.Wait(kSettleSeconds);
}

Gallery WholeGallery() {
    Gallery whole;
    for (auto feature : {CoreGallery, PlayGallery, BoardGallery, HomeGallery, LevelEndGallery, ShopGallery, TeamGallery,
                         ActivityGallery})
        for (GalleryEntry& entry : feature()) whole.push_back(std::move(entry));
    return whole;
}

bool RunGallery(const Invocation& invocation) {
    const std::filesystem::path folder = invocation.arguments.at(0);
    std::filesystem::create_directories(folder);
    int written = 0, failed = 0;
    for (const GalleryEntry& entry : WholeGallery()) {
        // Any part of the name matches, so "shop" also picks "home_notch_shop_tab"; an empty
        // filter picks everything.
        if (entry.name.find(invocation.only) == std::string::npos) continue;
        try {
            WritePicture(entry, invocation.options, folder / (entry.name + ".png"));
            ++written;
        } catch (const std::exception& error) {
            // A failure is reported and counted, and the remaining entries still get their
            // pictures.
            fmt::print("{}: {}\n", entry.name, error.what());
            ++failed;
        }
    }
    fmt::print("gallery: {} pictures in {}, {} failed\n", written, folder.string(), failed);
    // A filter that matches nothing writes no picture, and that counts as a failure too.
    return written > 0 && failed == 0;
}

}  // namespace orvandel
