/*
 * Puts a made-up level into a running game and gives tests short ways to reach the board, the tray
 * and the objects. Begin() comes first, since the other helpers read the running game; the bot
 * checks the board's invariant after each step it takes.
 */
#pragma once

#include <map>

#include "core/config/GameConfigModel.h"
#include "drive/bot/BoardInvariant.h"
#include "drive/bot/Bot.h"
#include "engine/app/App.h"
#include "play/builders/HeapBuilders.h"
#include "play/catalogue/LevelDataManager.h"
#include "play/chess/ChessItem.h"
#include "play/session/GamePlay.h"
#include "support/GameTest.h"

namespace orvandel {

/// Plays made-up levels, without props.
class BoardTest : public GameTest {
protected:
    BoardTest() {
        // ASSERT_EQ leaves only this lambda, so a broken invariant fails the test without itself
        // ending it.
        bot.afterStep = [this] { ASSERT_EQ(invariant.Check(), ""); };
    }

    /// Starts `level` in the place of the catalogue's level 9, which has idle hints and no tutorial.
    void Begin(LevelModel level, std::function<void()> atHome = {}) {
        // The key is set so that a coin level lays its heap at once instead of waiting for its
        // first tip.
        Start({.level = 9,
               .config = [](auto& switches) { switches.has_special_item = false; },
               .prepare = [] { App::Prefs().SetInt(RewardCoinsBuilder::kFirstCoinKey, 1); }});
        if (level.time == 0) level.time = 300;
        // Runs after Start() and before the board is built, so it can still change switches,
        // unlocks or keys.
        if (atHome) atHome();
        *LevelDataManager::CurrentModel() = std::move(level);
        Hub().GameStart();
    }

    static GamePlay& Play() { return GamePlay::Instance(); }
    static BaseBoardBuilder& Board() { return *Play().BoardBuilder(); }
    static ChessList& Objects() { return Board().allChess; }
    static BaseBufferManager& Tray() { return *Play().BufferManager(); }

    static ChessList OfKind(int id) {
        ChessList found;
        std::ranges::copy_if(Objects(), std::back_inserter(found), [id](const auto& chess) { return chess->id == id; });
        return found;
    }
    static std::map<std::string, int> CountModels() {
        std::map<std::string, int> counts;
        for (const Ref<ChessItem>& chess : Objects()) ++counts[chess->ModelName()];
        return counts;
    }
    /// Sends that many objects of the kind to the tray, wherever they lie.
    static void Take(int id, int count = 3) {
        // The kind is looked up anew each round, because a taken object leaves the list; at()
        // throws when none is left.
        for (int i = 0; i < count; ++i) Play().AddChess(*OfKind(id).at(0));
    }

    Bot bot{*this};
    BoardInvariant invariant;
};

}  // namespace orvandel
