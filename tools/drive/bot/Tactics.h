#pragma once

#include <optional>

#include "drive/bot/BoardView.h"

namespace orvandel {

/// Chooses the next object to tap from one look at the board. Each choice is reachable.
class Tactics {
public:
    /// Of two equal moves, one of the `wanted` kinds comes first.
    explicit Tactics(float raySpacing, std::vector<int> wanted = {});

    /// Toward the triple that takes the fewest taps, of those that lie open and fit into the tray.
    std::optional<SeenObject> TowardTriple() const;
    /// Uncovers the triple that is cheapest to reach, without filling the tray.
    std::optional<SeenObject> Dig() const;
    /// Toward a full tray: anything but the third of a kind.
    std::optional<SeenObject> TowardFullTray() const;

    /// The slots that are free.
    int Room() const;

    std::vector<SeenObject> objects;

private:
    /// The taps that clear a triple, in a possible order.
    struct Plan {
        std::vector<const SeenObject*> taps;
        /// The slots that it fills for good, and at its worst.
        int leftOver = 0, peak = 0;
    };

    int Missing(int kind) const;
    int ReachableOf(int kind) const;
    std::optional<Plan> PlanFor(int kind) const;
    void CountSlots(Plan& plan) const;

    std::vector<int> tray, wanted;
};

}  // namespace orvandel
