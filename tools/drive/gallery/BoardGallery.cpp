/*
 * Brings boards into a chosen state: it enters a level or the chain, waits for the pieces to
 * settle and lets a bot play until a number of taps or a condition on the board is reached.
 */
#include "core/GameManager.h"
#include "drive/bot/Bot.h"
#include "drive/gallery/Gallery.h"
#include "engine/app/App.h"
#include "play/builders/FindObjBoardBuilder.h"
#include "play/builders/HeapBuilders.h"

namespace orvandel {
namespace {

constexpr float kSettling = 2.5f;

void Enter(GameDriver& game, int level) {
    game.StartLevel({.level = level, .prepare = [] { App::Prefs().SetInt(RewardCoinsBuilder::kFirstCoinKey, 1); }});
    game.Wait(kSettling);
}

void Tap(GameDriver& game, int taps) {
    Bot bot(game);
    // The bot is new for each call, so its count covers only the taps made here.
    bot.PlayUntil([&] { return bot.taps >= taps; });
}

GalleryEntry Board(std::string name, int level, int taps) {
    return {std::move(name), [=](GameDriver& game) {
                Enter(game, level);
                Tap(game, taps);
            }};
}

/// One target is ticked, and the next is on its way to the panel.
void FindObjects(GameDriver& game) {
    Enter(game, 25);
    // Goes by the targets that are left, because the number of taps until then depends on the
    // bot's choices.
    Bot(game).PlayUntil([] { return Scene::Find<FindObjBoardBuilder>()->targetItemIndexs.size() <= 2; });
}

void Chain(GameDriver& game) {
    game.Start();
    GameManager::Instance().GamePlayZuma();
    // The chain is entered from a started game, not through Enter, so it needs a wait of its own.
    game.Wait(16);
    Tap(game, 2);
}

}  // namespace

Gallery BoardGallery() {
    return {Board("board_normal", 24, 2),
            Board("board_coins", 13, 5),
            Board("board_keep_drop", 12, 14),
            Board("board_fixed_layout", 23, 0),
            Board("board_find_guide", 5, 0),
            {"board_find_objects", FindObjects},
            {"board_chain", Chain}};
}

}  // namespace orvandel
