#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace orvandel {

class Camera;

/// The play field. It keeps its four walls under the edges of a rectangle of the level screen.
class GamePlane final : public Component {
public:
    /// These two move one wall to make room, by `fixY` canvas units from the border's first place.
    void RefreshTop(float fixY);
    void RefreshBottom(float fixY);
    void OriginTop() { RefreshTop(0); }
    void VerticalWall();
    /// Leans the walls inward, so that a high heap stays in the picture.
    void OriginWall();

    Ref<Camera> playCamera;
    /// Has the children "Left", "Right", "Top" and "Bottom".
    Ref<Node> border;
    /// Each stands on the floor, with its inner face at its position.
    Ref<Node> topWall, leftWall, rightWall, bottomWall;
    /// The screen has changed its shape, and the walls have followed.
    Event<> onRefitted;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void FitToScreen();
    void ShiftBorder(float fixY);
    void PlaceWall(Node& wall, const Node& marker);

    Ref<Node> borderHelpL, borderHelpR, borderHelpT, borderHelpB;
    /// The border's size delta and place as the template made it, and once it has made room for a notch.
    Vec2 templateSize{0}, templatePos{0}, originSize{0}, originPos{0};
    Vec2 fittedCanvas{0};
    float topFix = 0;
};

}  // namespace orvandel
