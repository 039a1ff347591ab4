/*
 * Puts models on the stands, turns them each frame, and on confirmation unlocks the batch and
 * closes the screen. OnCreate subscribes through `okButton`, so the button must be wired before it
 * runs.
 */
#include "home/unlock/ShowMedalModels.h"

#include "core/GameManager.h"
#include "core/data/GameUserData.h"
#include "core/popups/PopUpManager.h"
#include "engine/model/ModelLibrary.h"
#include "engine/motion/Tween.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "play/catalogue/GetRotationTool.h"

namespace orvandel {

void DisplayModel(MeshGraphic& graphic, std::string_view name) {
    const Mesh* mesh = ModelLibrary::Find(name);
    if (!mesh) return;
    graphic.mesh = mesh;
    // The pose goes to the graphic while OnFrame turns the stand above it, so the two rotations do
    // not overwrite each other.
    graphic.pose = FromEuler(GetRotationTool::Instance().GetRotation(name));
}

void ShowMedalModels::OnCreate() { okButton->onClick.Subscribe(Bind<&ShowMedalModels::Confirm>(*this)); }

void ShowMedalModels::ChangeMeshes(const std::vector<std::string>& goes) {
    // Surplus names are ignored, and stands without a name keep their model.
    for (size_t i = 0; i < std::min(goes.size(), Slots.size()); ++i)
        DisplayModel(*Slots[i]->GetInChildren<MeshGraphic>(), goes[i]);
}

void ShowMedalModels::OnFrame() {
    for (const Ref<Node>& stand : Slots) stand->SetLocalEuler({0, stand->LocalEuler().y + speed, 0});
}

void ShowMedalModels::Confirm() {
    // The number unlocked is this constant, whatever number of names ChangeMeshes was given.
    GameUserData::Instance().UnlockChess(GameUserData::kUnlockBatch);
    for (const Ref<Node>& stand : Slots) Tween::Scale(*stand, 0.0f, 0.15f);
    GameManager::Instance().GameBack();
    Popups().CloseMedalModels();
}

}  // namespace orvandel
