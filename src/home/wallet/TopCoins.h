#pragma once

#include "engine/scene/Component.h"

namespace orvandel {

class CanvasGroup;
class Text;

/// Keeps a label at the coin balance while it is shown.
class TopCoins final : public Component {
public:
    void RefreshCoins(int coin);

    Ref<Text> coinsText;

private:
    void OnShow() override;
    void OnHide() override;
};

/// Beside the text of a gain: it pops up, floats off and takes its node with it.
class GoldText final : public Component {
private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<Text> outline;
    Ref<CanvasGroup> group;
};

}  // namespace orvandel
