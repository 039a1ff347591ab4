#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace orvandel {

class Text;

/// After a won level: coins fly into the pig, which is the only way into the bank, or bounce off a full one.
class Piggy_Anim final : public Component {
public:
    /// What follows the animation. Whoever opens it sets this; it runs once.
    static inline PerRun<Callback<>> OnCloseAction;

    /// The bank always gains the same, whatever `Count` says.
    void Init(int Count);

    Ref<Text> coinsText;
    Ref<Node> lightImage, coinsHolder, pigIcon, pigIcon2;
    Template coinPrefab;
    /// The control points of the way into the pig and of the way off its back.
    std::vector<Ref<Node>> SucceedTransformss, DefeatTransforms;

private:
    Routine FlyCoins(int count, bool isSucceed);
    void DropIn(Node& coin);
    void BounceOff(Node& coin);
    void PigScale();

    /// The count on show, which runs after the bank's.
    int coinsCount = 0;
};

void BuildPiggyAnim(Node& root);

}  // namespace orvandel
