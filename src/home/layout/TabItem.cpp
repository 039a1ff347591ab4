/*
 * Animates one tab: `Select` moves and scales the icon, `GrowTo` changes the tab's share of the
 * row.
 */
#include "home/layout/TabItem.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"

namespace orvandel {
namespace {

constexpr float kRiseSeconds = 0.3f;
constexpr Vec3 kRestingPlace{0, -6, 0};

}  // namespace

void TabItem::OnCreate() { myLayout = GetNode().Get<LayoutElement>(); }

void TabItem::Select(bool selected) {
    icon->sprite = selected ? selectedSprite : normalSprite;
    title->SetActive(selected);
    Node& node = icon->GetNode();
    // These tweens belong to the icon's node and those of `GrowTo` to the component, so neither
    // method cancels the other's.
    Tween::KillAll(node);
    Tween::LocalMove(node, selected ? selectedT->LocalPosition() : kRestingPlace, kRiseSeconds).Eased(Ease::OutBack);
    Tween::Scale(node, selected ? selectedT->LocalScale() : Vec3(1), kRiseSeconds).Eased(Ease::OutBack);
}

void TabItem::GrowTo(float share, float seconds) {
    Tween::KillAll(*this);
    // Starts from the present share, so a change cut short goes on without a jump.
    Tween::Number(*this, myLayout->flexible, share, seconds, [this](float value) {
        myLayout->flexible = value;
        GetNode().InvalidateLayout();
    });
}

}  // namespace orvandel
