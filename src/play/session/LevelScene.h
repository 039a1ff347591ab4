#pragma once

namespace orvandel {

class Camera;
class GamePlay;
class Node;

struct LevelScene {
    GamePlay& gamePlay;
    Camera& playCamera;
};

/// Builds the play field as a child of `world`, and the level screen, hidden, inside the canvas layer `gameUI`.
LevelScene BuildLevelScene(Node& world, Node& gameUI);

}  // namespace orvandel
