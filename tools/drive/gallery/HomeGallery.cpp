#include "core/config/GameConfigModel.h"
#include "drive/gallery/Gallery.h"

namespace orvandel {
Gallery HomeGallery() {
    return {{"home_classic", [](GameDriver& game) { game.Start(); }},
            {"home_team", [](GameDriver& game) {
                 game.Start({.config = [](auto& s) { s.show_team = s.left = s.show_turntable = s.show_light = true; }});
             }}};
}

}  // namespace orvandel
