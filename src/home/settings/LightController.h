#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "core/data/StoredKeys.h"

namespace orvandel {

class Image;

/// A picture that changes with the theme.
struct LightCell {
    void ChangeSprite(bool isLight) const;

    Ref<Image> target;
    std::string spriteLight;
    std::string spriteBlack;
};

/// Keeps the player's choice between the light and the dark theme, and applies it to the board and to home.
class LightController final : public Singleton<LightController> {
public:
    static constexpr std::string_view LightKey = StoredKeys::Light;

    /// Always, while the configuration offers no choice.
    static bool isLight();

    void ShowLight();
    void ChangeLightState();
    /// Themes the board and `lightCells`.
    void ChangeLight();

    std::vector<LightCell> lightCells;

private:
    void OnFirstFrame() override { ChangeLight(); }
};

}  // namespace orvandel
