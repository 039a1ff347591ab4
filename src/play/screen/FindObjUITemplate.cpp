/*
 * Builds the panel with its full number of slots and hands the slots, the background and the trail
 * to its FindObjUI. InitUI later cuts the panel down to the level's targets.
 */
#include "engine/render/Particles.h"
#include "engine/ui/Image.h"
#include "play/screen/FindObjUI.h"
#include "widgets/Kit.h"

namespace orvandel {
namespace {

constexpr float kSlotWidth = FindObjUI::OneBlankWidth;

Widget Slot() {
    // The order counts: FindObjUI puts the model into Child(1), so "Model" must stay second. The
    // tick is found by its name and stays hidden until the copy arrives.
    return Group(Plate("kit/rounded", kSlotWidth - 8, 126).Tinted(Theme::kPaper), Widget("Model").Size(100, 106),
                 Icon("icon/check", 72).Named("Right").CenterOn(Edge::kBottomRight, -34, 24).Hidden())
        .Size(kSlotWidth, 126)
        .Named("Slot");
}

void BuildTrail(Node& root) {
    root.Add<ParticleSystem>(ParticleStyle{.sprite = "fx/sparkle",
                                           .rate = 70,
                                           .lifetime = {0.35f, 0.6f},
                                           .speed = {20, 110},
                                           .size = {36, 76},
                                           .area = {26, 26},
                                           .endScale = 0.2f,
                                           .colors = {Theme::Top(Tone::Gold), Theme::Bottom(Tone::Gold), kWhite},
                                           .worldSpace = true});
}

}  // namespace

void BuildFindObjUI(Node& root) {
    auto& panel = root.Add<FindObjUI>();
    panel.trailLinener = {"Trail", BuildTrail};

    Widget row = Row(0).At(0, 6);
    for (int i = 0; i < FindObjUI::kMostSlots; ++i) row.Add(Slot().Into(panel.slots));
    // The width is 126 * 5 + 36 = 666. InitUI takes off 126 with each slot, so three slots leave
    // 414 and the margin of 36 remains.
    Plate(Theme::Sprite("card", Tone::Gold), kSlotWidth * FindObjUI::kMostSlots + 36, 177)
        .Into(panel.bgImage)
        .Holding(std::move(row))
        .AddTo(root);
}

}  // namespace orvandel
