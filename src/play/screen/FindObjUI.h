#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "play/catalogue/ModelPicking.h"

namespace orvandel {

class Image;

/// The panel above a find-objects board: a slot for each target, ticked when its triple has been cleared.
class FindObjUI final : public Component {
public:
    static constexpr int kMostSlots = 5;
    static constexpr int OneBlankWidth = 126;

    /// Shows the models, whose kinds are `indexs`, and removes the slots that it does not need.
    void InitUI(const std::vector<int>& indexs, const ModelList& gameObjects);
    /// Flies a copy of the target from the board position `fromPos` into its slot.
    void BreakAnim(Vec3 fromPos, int itemId);
    void HideMedal() { ShowModels(false); }
    void OpenMedal() { ShowModels(true); }

    /// From the left. Child 1 of each is the model's place, and the child "Right" its tick.
    std::vector<Ref<Node>> slots;
    Ref<Image> bgImage;
    Template trailLinener;

private:
    void OnFrame() override;
    void ShowModels(bool show);
    void AddModel(Node& node, const std::string& model) const;
    Routine FlyToSlot(Vec3 fromPos, int moveTargetIndexInSlots);

    /// The kind and the model of each slot's target.
    std::vector<int> NotRemoveList;
    ModelList GameObjects;
    bool isShow = true;
};

void BuildFindObjUI(Node& root);

}  // namespace orvandel
