#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace orvandel {

class Camera;
class LineRenderer;
class RawImage;

/// Beside a camera: shows its picture in an image of the level screen.
class CameraTexture final : public Component {
public:
    Ref<RawImage> cameraTargetImg;

private:
    void OnCreate() override;
};

/// Keeps the root of the tray's objects where the camera sees them over the level screen's slots.
class TrayAnchor final : public Component {
public:
    void Fit();

    Ref<Camera> camera;
    Ref<Node> firstSlot, secondSlot;
};

/// Lays a road under the moving chain's line, wherever that runs.
class TrackBed final : public Component {
public:
    Ref<LineRenderer> line;
    std::vector<Ref<LineRenderer>> layers;
    Ref<Node> entrance;

private:
    void OnFrame() override;
};

/// Beside a trigger: another trigger that leaves it becomes solid.
class OpenColliderTool final : public Component {
private:
    void OnCreate() override;
};

/// Colours the first mesh on or below its node.
class ItemAddLightMoving final : public Component {
public:
    void SetMaterial(Color color);

    Color material;
};

}  // namespace orvandel
