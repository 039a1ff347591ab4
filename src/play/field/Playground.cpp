/*
 * Paints the ground and the slots from two independent settings, the theme and a tint, so a change
 * to either keeps the other. The tint multiplies the ground and its edge but not the shadow.
 */
#include "play/field/Playground.h"

#include "engine/motion/Tween.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"

namespace orvandel {

void Playground::ShowTheme(bool isLight) {
    light = isLight;
    Paint();
}

void Playground::SetTint(Color color) {
    // A fade still running would write its own colours over this one.
    Tween::KillAll(*this);
    tint = color;
    Paint();
}

void Playground::FadeTint(Color to, float seconds) {
    Tween::Colors(*this, tint, to, seconds, [this](Color color) {
        tint = color;
        Paint();
    });
}

void Playground::Paint() {
    const GroundMaterial& material = light ? materialGroundLight : materialGroundBlack;
    ground->color = material.color * tint;
    ground->edgeColor = material.edgeColor * tint;
    ground->shadowColor = material.shadowColor;
    for (const Ref<Image>& slot : slots) slot->sprite = (light ? materialSlotsLight : materialSlotsBlack).sprite;
}

}  // namespace orvandel
