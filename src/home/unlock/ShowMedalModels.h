#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace orvandel {

class Button;
class MeshGraphic;
class ParticleSystem;

/// Presents the next batch of models, turning on their stands, and unlocks it when the player confirms.
class ShowMedalModels final : public Component {
public:
    /// Degrees a frame.
    static constexpr float speed = 1;

    /// One model for each stand. An unknown name leaves its stand as it is.
    void ChangeMeshes(const std::vector<std::string>& goes);

    /// Each has a child with a `MeshGraphic`.
    std::vector<Ref<Node>> Slots;
    Ref<Button> okButton;
    Ref<ParticleSystem> particle;

private:
    void OnCreate() override;
    void OnFrame() override;
    void Confirm();
};

/// Shows the model of that name from its best side. An unknown name changes nothing.
void DisplayModel(MeshGraphic& graphic, std::string_view name);

void BuildShowMedalModels(Node& root);

}  // namespace orvandel
