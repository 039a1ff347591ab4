/*
 * Small self-contained movers and markers for the home page.
 */
#include "home/page/HomeOrnaments.h"

#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "home/spin/LuckySpinPopUp.h"

namespace orvandel {

void RotationSelf::OnFrame() { GetNode().Rotate({0, 0, -rotationSpeed * Time::Delta()}); }

void RedPointTool::OnFirstFrame() {
    *dot = GetNode().Get<Image>();
    // Decided once, on the first frame; the dot does not follow later changes by itself.
    GetNode().SetActive(LuckySpinPopUp::isCanClick());
}

void Drift::OnFrame() {
    Node& node = GetNode();
    // Where the node is just out of sight: a parent 1000 wide and a node 200 wide at full scale
    // give 600.
    const float edge = (node.Parent()->Size().x + node.Size().x * node.LocalScale().x) / 2;
    Vec2 place = node.AnchoredPosition();
    place.x = place.x > edge ? -edge : place.x + speed * Time::Delta();
    node.SetAnchoredPosition(place);
}

}  // namespace orvandel
