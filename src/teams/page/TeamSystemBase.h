#pragma once

#include "engine/scene/Node.h"

namespace orvandel {

/// A sub-panel of the team page.
class TeamSystemBase : public Component {
public:
    /// Refreshes the panel. It also comes when the panel is open already.
    virtual void OnPanelOpen();
    virtual void RefreshView() {}
    virtual void OnPanelLeave();
};

/// Empties a list at once, so that the rows which follow are laid out from its top.
void RemoveRows(Node& content);

}  // namespace orvandel
