#pragma once

#include "engine/scene/Node.h"

namespace orvandel {

/// The lit or unlit look of one side of a two-way switch.
class LeaderBoard_AreaButton final : public Component {
public:
    void ChangeState(bool isLight) { darkGo->SetActive(!isLight); }

    Ref<Node> darkGo;
};

}  // namespace orvandel
