/*
 * Drives a level into named states and returns them as a table of names and functions that act on
 * a GameDriver. The plain scenes go through Settled, which starts a level with the tutorial keys
 * set, and then send pieces to the tray with Collect, tap a button or call the running level
 * directly. The tutorial entries start their level without setting those keys. The level is
 * reached through the GamePlay singleton, so it must be started before Collect or a direct call.
 */
#include <algorithm>

#include "core/GameManager.h"
#include "core/config/GameConfigModel.h"
#include "core/data/StoredKeys.h"
#include "drive/gallery/Gallery.h"
#include "engine/app/App.h"
#include "play/boosters/GamePropManager.h"
#include "play/boosters/PropBtnList.h"
#include "play/builders/BaseBoardBuilder.h"
#include "play/chess/ChessItem.h"
#include "play/screen/GamePlayUI.h"
#include "play/session/GamePlay.h"
#include "play/session/GameTimerManager.h"

namespace orvandel {
namespace {

/// Sends objects to the tray, one for each letter. Equal letters are of one kind.
void Collect(GameDriver& game, std::string_view letters) {
    GamePlay& play = GamePlay::Instance();
    std::vector<ChessList> kinds;
    for (const Ref<ChessItem>& chess : play.BoardBuilder()->allChess) {
        if (chess->propType != PropType::None) continue;
        // Letters follow the order in which the ids first turn up in allChess: ids 7, 3, 7 give A
        // two pieces and B one. Reading list[0] is sound because a new list gets its first piece
        // in the same pass.
        const auto kind = std::ranges::find(kinds, chess->id, [](const ChessList& list) { return list[0]->id; });
        (kind == kinds.end() ? kinds.emplace_back() : *kind).push_back(chess);
    }
    for (const char letter : letters) {
        // A letter past the last kind makes at() throw. A letter must not occur more often than
        // its kind has pieces, since back() needs a list that is not empty.
        ChessList& kind = kinds.at(letter - 'A');
        play.AddChess(*kind.back());
        kind.pop_back();
        game.Wait(0.2f);
    }
}

/// A level of a player who has been through the tutorials, once its heap has settled.
void Settled(GameDriver& game, int level, std::function<void(GameConfigModel&)> config = {}) {
    game.StartLevel(
        {.level = level, .config = std::move(config), .prepare = [] {
             for (std::string_view key : {StoredKeys::FirstUseWind, StoredKeys::FirstUseTipNew, StoredKeys::LightHelp})
                 App::Prefs().SetInt(key, 1);
         }});
    game.Wait(2);
}

void Playing(GameDriver& game) {
    Settled(game, 24);
    // Fourteen letters with 0.2 seconds after each take 2.8 seconds, and the level must have at
    // least six kinds.
    Collect(game, "AAABBBCCCDDEFF");
    game.Wait(1);
}

void Dark(GameDriver& game) {
    Settled(game, 24, [](GameConfigModel& config) { config.show_light = true; });
    game.Tap("lightBtn");
    Collect(game, "AAABBCD");
}

void ClassicRow(GameDriver& game) {
    Settled(game, 8, [](GameConfigModel& config) { config.prop_unlock = true; });
    const GamePlayUI& screen = *GamePlay::Instance().Scene().gamePlayUI;
    // The lists are swapped first, so the timer sets up the props on the list that is now active.
    screen.btnList2->GetNode().SetActive(false);
    screen.btnList1->GetNode().SetActive(true);
    GamePlay::Instance().Scene().gameTimer->SetupPropView(*screen.btnList1);
    Collect(game, "AAAB");
}

void Frozen(GameDriver& game) {
    Settled(game, 12);
    Collect(game, "AAAB");
    game.Wait(1);
    GamePlay::Instance().Freeze();
}

void LastSeconds(GameDriver& game) {
    Settled(game, 12);
    GamePlay::Instance().Scene().gameTimer->ProgressTime(8);
    // Waiting on the clock's own value, not for a fixed time, ends the scene as soon as leftTime
    // is under 8.
    game.WaitUntil([] { return GamePlay::Instance().Scene().gameTimer->leftTime < 8; });
}

void FullTray(GameDriver& game) {
    Settled(game, 12);
    // Seven pieces of five kinds, none of them three times.
    Collect(game, "AABCDDE");
    game.Wait(0.25f);
}

void Wind(GameDriver& game) {
    Settled(game, 12);
    game.Tap("propBtnWind");
}

void Magnet(GameDriver& game) {
    Settled(game, 12);
    GamePlay::Instance().ShowMagent(true);
    game.Wait(0.7f);
}

void Treasure(GameDriver& game) {
    Settled(game, 12);
    GamePlay::Instance().Scene().gameProp->ShowProp(PropType::Treasure, {-200, -700, 0});
    game.Wait(0.3f);
}

void Won(GameDriver& game) {
    Settled(game, 1);
    Collect(game, "AAABBBCCC");
    game.Wait(0.3f);
}

// The level is captured by value, because the entry runs after this call has returned.
GalleryEntry Tutorial(std::string name, int level) {
    return {std::move(name), [level](GameDriver& game) {
                game.StartLevel({.level = level, .config = [](GameConfigModel& config) { config.show_light = true; }});
                game.Wait(1.5f);
            }};
}

}  // namespace

Gallery PlayGallery() {
    return {{"level_playing", Playing},
            {"level_dark", Dark},
            {"level_classic_row", ClassicRow},
            {"level_frozen", Frozen},
            {"level_last_seconds", LastSeconds},
            {"level_full_tray", FullTray},
            {"level_wind", Wind},
            {"level_magnet", Magnet},
            {"level_treasure", Treasure},
            {"level_won", Won},
            Tutorial("level_help_first", 1),
            Tutorial("level_help_wind", 4),
            Tutorial("level_help_tip", 7),
            Tutorial("level_help_slide", 14),
            Tutorial("level_help_theme", 17)};
}

}  // namespace orvandel
