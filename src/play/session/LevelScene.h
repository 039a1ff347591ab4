#pragma once

namespace orvandel {

class GameManager;
class Node;

/// Builds the play field on `root`, which is not yet in the scene, and the level screen, hidden, on the hub's level
/// layer. Gives the hub its session and its board camera.
void BuildLevelScene(Node& root, GameManager& hub);

}  // namespace orvandel
