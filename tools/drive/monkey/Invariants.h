#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "drive/bot/BoardInvariant.h"

namespace orvandel {

class DataFolder;
class Dice;
class GameDriver;

// Each check says what is wrong, or gives an empty text.

/// What must hold between any two frames. Keep one for a launch.
class Invariants {
public:
    std::string Check(const GameDriver& game);

private:
    /// Some states are right for a moment and wrong for long.
    std::string CheckPassingStates(const GameDriver& game);

    BoardInvariant board;
    /// The real time from which each of those states has held.
    std::map<std::string_view, double> since;
};

/// Presses on from wherever the game is until a level runs, and then takes an object from its board.
std::string FindWayOut(GameDriver& game, Dice& dice);

/// Every record in the folder loads, and none was set aside as damaged.
std::string CheckRecords(const DataFolder& files);
/// The same and the preferences, for a folder on which no game runs.
std::string CheckDataFolder(const std::filesystem::path& folder);

}  // namespace orvandel
