#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "play/catalogue/PropManager.h"

namespace orvandel {

/// Marks a node as a prop of some kind.
class PropItem final : public Component {
public:
    PropType propType = PropType::None;
};

/// Sets off what a triple of props does, with the icon that flies to whatever it changes.
class GamePropManager final : public Component {
public:
    /// `position` is the triple's place in this node's space.
    void ShowProp(PropType type, Vec3 position);

    /// Holds an image.
    Template rewardIcon;
    std::string freezeIconSprite, starIconSprite, tipIconSprite, fanIconSprite;
    /// Has the children "BiuFreeze" and "BiuTime".
    Ref<Node> biuObj;
    Ref<Node> headBgImgT, headTimeT, starT;
    /// The left and the right booster button, named after what the classic row has there.
    Ref<Node> tipBtn, freezeBtn;

private:
    void OnCreate() override;
    void FlyClockIcon(std::string_view name, Vec3 position, const Node& target, std::function<void()> grant);
    void FlyReward(const std::string& sprite, Vec3 position, Ref<Node> target, std::function<void()> grant);
    void OpenTreasure(Vec3 position);
};

}  // namespace orvandel
