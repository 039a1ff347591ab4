#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace orvandel {

/// The badges on the tabs of the home screen.
class HomeBadgeManager final : public Component {
public:
    /// Says that the shop has free coins, but not to a player who is there already or in their first run.
    void ShowShopBadge();
    void DismissShopBadge();
    void SetInboxBadgeWithCount(int count);
    /// On the team page the messages count as read at once.
    void SetTeamUnread(int count);

    Ref<Node> shopBadge, inboxBadge, teamBadge;
    Ref<Text> inboxText, teamText;

private:
    Tween shopSeq;
};

}  // namespace orvandel
