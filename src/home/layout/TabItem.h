#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace orvandel {

class Image;
class LayoutElement;

/// A tab of the home screen. Selected, its icon rises and makes room for its title.
class TabItem final : public Component {
public:
    void Select(bool selected);
    /// Changes its share of the bar.
    void GrowTo(float share, float seconds);

    Ref<Image> icon;
    Ref<Node> title;
    std::string selectedSprite, normalSprite;
    /// Has the place and the scale of the selected icon.
    Ref<Node> selectedT;

private:
    void OnCreate() override;

    Ref<LayoutElement> myLayout;
};

}  // namespace orvandel
