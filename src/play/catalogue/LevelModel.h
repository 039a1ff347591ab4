#pragma once

#include <memory>
#include <string>

#include "play/catalogue/GameType.h"

namespace orvandel {

/// One entry of a level list.
struct LevelModel {
    int level = 0;   ///< For the reader only: the place in the list decides which level plays the entry.
    int time = 0;    ///< Seconds.
    int amount = 0;  ///< Triples. Ask `Amount` for the number to place.
    bool hard = false;
    HardType diff = HardType::Easy;
    GameType type = GameType::normal;  ///< As written. Ask `Type` for the variant to play.
    int targets = 0;                   ///< Kinds to find; 1 marks the find-objects tutorial.
    int coins = 0;
    int file = -1;         ///< Above 0, the number of a fixed layout.
    int levelFileId = -1;  ///< Above 0, the number of a level file.
    float coef = 1;        ///< Weighs the difficulty step that a win earns.
    /// The level file's tag string; empty without one.
    std::string levelFileChess;

    GameType Type() const;
    /// `amount`, scaled by the player's difficulty coefficient while the dynamic list is played.
    int Amount() const;
    /// Takes the clock, the variant and the tag string from the entry's level file, when there is one.
    void CheckSetupLevelFile();

    static void Describe(auto& self, auto& visit) {
        visit("level", self.level);
        visit("time", self.time);
        visit("amount", self.amount);
        visit("hard", self.hard);
        visit("diff", self.diff);
        visit("type", self.type);
        visit("targets", self.targets);
        visit("coins", self.coins);
        visit("file", self.file);
        visit("levelFileId", self.levelFileId);
        visit("coef", self.coef);
    }
};

/// The running level shares its entry with the catalogue, and keeps it when the catalogue changes lists.
using SharedLevel = std::shared_ptr<LevelModel>;

}  // namespace orvandel
