#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace orvandel {

class Floor;
class Image;

/// The look of the ground and of the tray, in the light and the dark theme.
class Playground final : public Component {
public:
    struct GroundMaterial {
        Color color, edgeColor, shadowColor;
    };
    struct SlotsMaterial {
        std::string sprite;
    };

    void ShowTheme(bool isLight);
    /// Multiplies the ground's colours.
    void SetTint(Color color);
    void FadeTint(Color to, float seconds);

    Ref<Floor> ground;
    std::vector<Ref<Image>> slots;
    GroundMaterial materialGroundLight, materialGroundBlack;
    SlotsMaterial materialSlotsLight, materialSlotsBlack;

private:
    void OnCreate() override { Paint(); }
    void Paint();

    Color tint = kWhite;
    bool light = true;
};

}  // namespace orvandel
