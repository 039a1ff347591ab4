#pragma once

#include <functional>
#include <string>
#include <vector>

#include "drive/GameDriver.h"

namespace orvandel {

struct Invocation;

/// A screen or popup worth a picture. The tests build each in every language, so tap buttons by name, not by text.
struct GalleryEntry {
    /// Brings a driver that has not been launched to that screen, and lets it settle for `kSettleSeconds`.
    void Show(GameDriver& game) const;

    static constexpr float kSettleSeconds = 0.6f;

    /// In lower case with underscores, the feature first: "shop_folded".
    std::string name;
    std::function<void(GameDriver& game)> reach;
};

using Gallery = std::vector<GalleryEntry>;

// One file each.
Gallery CoreGallery();
Gallery PlayGallery();
Gallery BoardGallery();
Gallery HomeGallery();
Gallery LevelEndGallery();
Gallery ShopGallery();
Gallery TeamGallery();
Gallery ActivityGallery();

Gallery WholeGallery();
bool RunGallery(const Invocation& invocation);

}  // namespace orvandel
