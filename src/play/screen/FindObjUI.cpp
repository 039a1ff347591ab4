/*
 * Fills the panel with the models to be found and ticks a slot when its target's copy has flown
 * there. The slots, the kinds and the models are parallel lists, so one index serves all three,
 * and InitUI has to run before BreakAnim can find a target. Every frame the models are shown or
 * hidden according to whether a listed popup is open.
 */
#include "play/screen/FindObjUI.h"

#include <algorithm>

#include "core/popups/PopUpManager.h"
#include "engine/model/ModelLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "play/catalogue/GetRotationTool.h"
#include "play/screen/GamePlayUI.h"
#include "play/session/GamePlay.h"

namespace orvandel {
namespace {

constexpr int kFewestSlots = 3;

}  // namespace

void FindObjUI::InitUI(const std::vector<int>& indexs, const ModelList& gameObjects) {
    NotRemoveList = indexs;
    GameObjects = gameObjects;
    // There must be a slot for each model, since `at` throws when they run out.
    for (size_t i = 0; i < GameObjects.size(); ++i) AddModel(slots.at(i)->Child(1), GameObjects[i]);

    Node& background = bgImage->GetNode();
    // Slots go from the right, and the background narrows with them. With two targets, five slots
    // become three, the third stays blank, and the background loses 2 * 126 = 252.
    for (; std::ssize(slots) > std::max<int>(std::ssize(GameObjects), kFewestSlots); slots.pop_back()) {
        slots.back()->DestroyNow();
        background.SetSize(background.Size() - Vec2(OneBlankWidth, 0));
    }
}

void FindObjUI::AddModel(Node& node, const std::string& model) const {
    const Quat pose = FromEuler(GetRotationTool::Instance().GetRotation(model));
    // A model added while a popup is open starts hidden like the rest.
    node.Add<MeshGraphic>(&ModelLibrary::Get(model), pose).SetEnabled(isShow);
}

void FindObjUI::BreakAnim(Vec3 fromPos, int itemId) {
    const auto target = std::ranges::find(NotRemoveList, itemId);
    // A kind that is not a target has no slot, so nothing flies.
    if (target == NotRemoveList.end()) return;
    StartRoutine(FlyToSlot(fromPos, static_cast<int>(target - NotRemoveList.begin())));
}

Routine FindObjUI::FlyToSlot(Vec3 fromPos, int moveTargetIndexInSlots) {
    co_await RealSeconds(0.3f);
    Node& slot = *slots[moveTargetIndexInSlots];
    const std::string& model = GameObjects[moveTargetIndexInSlots];

    Node& flyer = GetNode().AddChild(model);
    flyer.SetLocalPosition(GamePlay::Instance().Scene().gamePlayUI->World2UI(GetNode(), fromPos));
    flyer.Instantiate(trailLinener);
    Node& body = flyer.AddChild();
    body.SetSize(slot.Child(1).Size());
    AddModel(body, model);

    // The captures refer to the nodes themselves, not to the routine's locals, so they still hold
    // after the routine has ended.
    Tween::Move(flyer, slot.Child(1).Position(), 1).OnComplete(*this, [&slot, &flyer] {
        Node& tick = *slot.Find("Right");
        tick.SetActive(true);
        Tween::Scale(tick, 0, 0.3f).From().Eased(Ease::OutBack);
        flyer.Destroy();
    });
}

void FindObjUI::OnFrame() {
    if (!Popups().HasListedPopup()) {
        OpenMedal();
    } else {
        HideMedal();
    }
}

void FindObjUI::ShowModels(bool show) {
    // Called every frame, so it goes through the models only when the state has changed.
    if (std::exchange(isShow, show) == show) return;
    for (MeshGraphic* model : GetNode().GetAllInChildren<MeshGraphic>(true)) model->SetEnabled(show);
}

}  // namespace orvandel
