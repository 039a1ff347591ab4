#pragma once

#include <algorithm>

#include "core/config/GameConfigModel.h"
#include "core/data/GameUserData.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "play/builders/BaseBoardBuilder.h"
#include "play/catalogue/LevelDataManager.h"
#include "play/chess/ChessItem.h"
#include "play/screen/GamePlayUI.h"
#include "play/session/GamePlay.h"
#include "play/session/GameTimerManager.h"
#include "play/tray/BaseBufferManager.h"
#include "support/GameTest.h"

namespace orvandel {

/// A running level of nine plain triples and no ads, whose kinds are called A, B, C and so on.
class LevelFixture : public GameTest {
protected:
    void Begin(StartState state = {}, LevelModel level = {.time = 120, .amount = 9}) {
        state.config = [change = state.config](GameConfigModel& config) {
            config.has_special_item = config.first_level1 = false;
            config.interstitial_ad_show_level = 1000;
            if (change) change(config);
        };
        Start(state);
        *LevelDataManager::CurrentModel() = std::move(level);
        Hub().GameStart();
        NameKinds();
        Wait(0.3f);
    }

    void StartAgain() {
        Hub().GameRestart();
        NameKinds();
    }

    static GamePlay& Play() { return GamePlay::Instance(); }
    static GameTimerManager& Clock() { return *Play().Scene().gameTimer; }
    static GamePlayUI& Ui() { return *Play().Scene().gamePlayUI; }
    static ChessList& Board() { return Play().BoardBuilder()->allChess; }
    static UserData& Record() { return GameUserData::Instance().data; }
    static Vec2 PixelOf(const ChessItem& chess) { return Hub().playCamera->WorldToScreen(chess.GetNode().Position()); }

    ChessItem& OnBoard(char kind) const {
        for (const Ref<ChessItem>& chess : Board())
            if (chess->id == kinds.at(kind - 'A') && chess->CanBeTaken()) return *chess;
        throw std::runtime_error(std::string("the board has no ") + kind);
    }

    /// Sends one object for each letter to the tray, all in one frame.
    void Collect(std::string_view letters) const {
        for (const char kind : letters) Play().AddChess(OnBoard(kind));
    }

    /// Collects a triple and waits until the session has heard of it.
    void Match(char kind) {
        const int before = Play().SuccessfulEliminationCount();
        Collect(std::string(3, kind));
        ASSERT_TRUE(WaitUntil([&] { return Play().SuccessfulEliminationCount() > before; }));
    }

    std::string Tray() const {
        std::string letters;
        for (const Ref<ChessItem>& chess : Play().BufferManager()->chessList)
            letters += static_cast<char>('A' + (std::ranges::find(kinds, chess->id) - kinds.begin()));
        return letters;
    }

    /// The numbers of the tutorial steps that have reported that event.
    std::vector<int> Steps(std::string_view event) const {
        std::vector<int> steps;
        for (const Value& params : Events(event)) steps.push_back(params["index"].AsInt());
        return steps;
    }

private:
    void NameKinds() {
        kinds.clear();
        for (const Ref<ChessItem>& chess : Board())
            if (!std::ranges::count(kinds, chess->id)) kinds.push_back(chess->id);
    }

    std::vector<int> kinds;
};

}  // namespace orvandel
