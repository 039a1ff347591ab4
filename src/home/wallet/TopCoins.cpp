/*
 * Fills a coin label on show and keeps it current through CoinsUpdated until it is hidden, and
 * runs a gain's floating text from pop to destruction on one tween sequence.
 */
#include "home/wallet/TopCoins.h"

#include "core/data/CoinsManager.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace orvandel {

void TopCoins::RefreshCoins(int coin) { coinsText->SetText(std::to_string(coin)); }

void TopCoins::OnShow() {
    RefreshCoins(CoinsManager::Instance().ShownCoins());
    CoinsManager::CoinsUpdated->Subscribe(Bind<&TopCoins::RefreshCoins>(*this));
}

void TopCoins::OnHide() { CoinsManager::CoinsUpdated->Unsubscribe(*this); }

void GoldText::OnFirstFrame() {
    Node& node = GetNode();
    outline = node.GetInChildren<Text>();
    group = node.GetOrAdd<CanvasGroup>();
    // The rise spans 0.2 to 1.7 s, but the node goes at 1.5 s, just as the fade that began at 1.3
    // s ends.
    Tween::Sequence(node)
        .Append(Tween::Scale(node, 1.0f, 0.2f))
        .Append(Tween::LocalMoveY(node, 300, 1.5f).Eased(Ease::InSine))
        .Insert(1.3f, Tween::Fade(*group, 0, 0.2f))
        .InsertCallback(1.5f, node, [&node] { node.Destroy(); });
}

void GoldText::OnFrame() {
    if (outline) outline->outlineColor = kBlack.WithAlpha(group->alpha / 3);
}

}  // namespace orvandel
