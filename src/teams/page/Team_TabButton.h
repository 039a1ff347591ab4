#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace orvandel {

/// The lit or unlit look of a tab.
class Team_TabButton final : public Component {
public:
    void ChangeButtonState(bool islight) {
        GetNode().GetInChildren<Image>()->sprite = islight ? lightSprite : darkSprite;
    }

    std::string darkSprite;
    std::string lightSprite;
};

}  // namespace orvandel
