#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace orvandel {

class Image;

/// The team badges. A team's `badgeId` counts into them and is kept by the server, so new ones go at the end.
class TeamSystem_Flag {
public:
    /// Two sprites, one on the other.
    struct Sprite {
        std::string shield;
        std::string emblem;
    };

    /// The badge of a team whose founder has picked none.
    static constexpr int kDefaultBadge = 43;

    /// Nothing, and a line in the log, for an index that has no badge.
    static std::optional<Sprite> GetSprite(int index);
    static int SpritesLength();
};

/// Shows one badge. `TeamBadgeIcon` makes it.
class TeamBadge final : public Component {
public:
    /// An index that has no badge leaves the one that is shown.
    void Show(int badgeId);

    Ref<Image> shield;
    Ref<Image> emblem;
};

}  // namespace orvandel
