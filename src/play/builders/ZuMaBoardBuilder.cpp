/*
 * Feeds a chain of objects along a path chosen at random, with new ones joining at its start.
 * CreatChess prepares the models, the paths and the pool of kinds; after that OnPhysicsStep does
 * the work, and only while IsMoving allows it. New objects go to the back of `allChess`, so its
 * front holds the oldest. The buffer makes the level harder as triples break, by adding kinds to
 * the pool.
 */
#include "play/builders/ZuMaBoardBuilder.h"

#include <algorithm>

#include "core/popups/PopUpManager.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/render/Particles.h"
#include "engine/scene/Time.h"
#include "play/catalogue/GetRotationTool.h"
#include "play/chess/ChessItem.h"
#include "play/chess/GetPositionTool.h"
#include "play/screen/GamePlayUI.h"
#include "play/session/GamePlay.h"
#include "play/session/GameTimerManager.h"

namespace orvandel {
namespace {

constexpr int kGameSeconds = 6000;
constexpr int kBlownByWind = 9;
constexpr float kLineWidth = 0.03f;
constexpr float kJawsOpen = 0.69f, kJawsShut = 0.37f;

void Chew(Node& jaw, float side) {
    jaw.SetLocalPosition({side * kJawsOpen, 0, 0});
    // The tween repeats forever, so OnDestroy has to end it.
    Tween::LocalMoveX(jaw, side * kJawsShut, 0.8f).Looped(Tween::kForever, Loop::Yoyo);
}

}  // namespace

SharedLevel ZuMaBoardBuilder::LevelData() {
    auto level = std::make_shared<LevelModel>();
    level->time = kGameSeconds;
    // This type also makes CheckOutPlane leave the chain alone.
    level->type = GameType::zuma;
    return level;
}

void ZuMaBoardBuilder::CreatChess() {
    objList = ModelPicking::PickListed("ZumaName");
    App::Rng().Shuffle(objList);
    InitPaths();
    // Checked before the pool is filled, since AddChessToPool divides by the number of models.
    // `path` stays empty in this case, so IsMoving holds everything still until Finish runs.
    if (objList.empty() || paths.empty()) {
        Log::Error("The moving chain has no models or no path.");
        After(0, Finish);
        return;
    }
    path = RandomPath();
    AddChessToPool(hardLevel);
}

void ZuMaBoardBuilder::InitPaths() {
    for (const Node* candidate : GamePlay::Instance().Scene().gamePlayUI->zumaPath->Children()) {
        if (!candidate->IsActive() || candidate->ChildCount() < 2) continue;
        // The two lists grow together, so one index names the same path in both: `uiPaths` as it
        // is drawn, and `paths` at the height where objects travel.
        Path& line = uiPaths.emplace_back();
        for (const Node* point : candidate->Children()) line.push_back(GetPositionTool::GetWorldPosition(*point));
        for (Vec3& point : paths.emplace_back(line)) point.y += Y;
    }
}

ZuMaBoardBuilder::Path ZuMaBoardBuilder::RandomPath() {
    const int chosen = App::Rng().Range(0, static_cast<int>(paths.size()));
    const GamePlay& play = GamePlay::Instance();
    play.Scene().zumaLine->points = uiPaths[chosen];
    play.Scene().zumaLine->width = kLineWidth;
    play.Scene().zumaHold->SetPosition(uiPaths[chosen].back());
    Chew(*play.Scene().zumaJaggedL, -1);
    Chew(*play.Scene().zumaJaggedR, 1);
    return paths[chosen];
}

void ZuMaBoardBuilder::OnDestroy() {
    // The play object may already be gone when the builder is destroyed, so it is looked up
    // without being required.
    const GamePlay* play = GamePlay::Existing();
    if (!play) return;
    for (const Ref<Node>& jaw : {play->Scene().zumaJaggedL, play->Scene().zumaJaggedR}) {
        if (jaw) Tween::KillAll(*jaw);
    }
}

void ZuMaBoardBuilder::AddChessToPool(int count) {
    for (int i = 0; i < count; ++i, ++index) {
        // `index` carries over between calls and wraps around. With 10 models and index 8, a count
        // of 4 adds places 8, 9, 0 and 1. A kind that is added twice is drawn more often.
        index %= static_cast<int>(objList.size());
        nodePool.push_back({index, objList[index]});
    }
}

void ZuMaBoardBuilder::ImproveHardLevel() {
    ++hardLevel;
    AddChessToPool(1);
}

bool ZuMaBoardBuilder::IsMoving() const {
    const GamePlay& play = GamePlay::Instance();
    return play.IsPlaying() && !path.empty() && !Popups().HasScalePopup() && !play.Scene().gameTimer->willPlayEnd &&
           !play.Scene().gameTimer->IsComboFrozen();
}

void ZuMaBoardBuilder::OnPhysicsStep() {
    if (!IsMoving()) return;
    // The new object is created and linked first, so the move and the connection check already
    // find it in the chain.
    CreatNewNode();
    LineMove();
    CheckConnect();
    ChangeLineRenderer();
}

void ZuMaBoardBuilder::ChangeLineRenderer() const {
    if (const Ref<LineRenderer>& line = GamePlay::Instance().Scene().zumaLine)
        line->textureOffset = static_cast<float>(Time::Now() * lineSpeed);
}

void ZuMaBoardBuilder::CreatNewNode() {
    // Adds at most one object in a step, once the last one is farther than `eachDistance` from the
    // start. With no last object, the new one heads a chain of its own.
    if (endItem && glm::distance(Carrier(*endItem).Position(), path.front()) <= eachDistance) return;
    ChessItem& chess = CreatChess3();
    if (endItem) {
        Link(*endItem, chess);
    } else {
        headList.push_back(chess);
    }
    endItem = chess;
    allChess.push_back(chess);
}

ChessItem& ZuMaBoardBuilder::CreatChess3() {
    // Objects given back by the tray come before a random draw, the latest first. The entry is
    // copied, because pop_back then removes it from the list.
    const PoolNode kind =
        returned.empty() ? nodePool[App::Rng().Range(0, static_cast<int>(nodePool.size()))] : returned.back();
    if (!returned.empty()) returned.pop_back();

    // Uses CopyModel directly, so unlike the objects of a heap this one gets no Rigidbody here.
    Node& part = CopyModel(kind.prefabObj);
    ChessItem& chess = part.Add<ChessItem>();
    chess.id = kind.id;
    chess.isZuMa = true;
    PropManager::Instance().CheckAndSetProp(chess);
    part.SetLocalScale(zumaScale * 0.2f);
    Tween::Scale(part, zumaScale, 0.25f);
    part.SetLocalRotation(FromEuler({0, 180, 0}) * FromEuler(GetRotationTool::Instance().GetRotation(kind.prefabObj)));
    Carrier(chess).SetPosition(path.front());
    return chess;
}

void ZuMaBoardBuilder::ReturnChess(ChessItem& item) {
    // The object does not rejoin `allChess`. Its id and model name are noted before the node is
    // destroyed, and CreatChess3 makes it anew at the start of the path.
    returned.push_back({item.id, item.ModelName()});
    Carrier(item).Destroy();
}

void ZuMaBoardBuilder::FanRemove() {
    // Works on a copy, since removing objects changes `allChess` during the loop. One that cannot
    // be taken still counts towards the nine, so fewer may fly off.
    const ChessList foremost(allChess.begin(), allChess.begin() + std::min<int>(kBlownByWind, std::ssize(allChess)));
    Random& random = App::Rng();
    for (const Ref<ChessItem>& chess : foremost) {
        if (!chess->CanBeTaken()) continue;
        RemoveChess(*chess);
        chess->BlowAway({random.Range(-10, 10), random.Range(15, 20), random.Range(-10, 10)});
    }
}

void ZuMaBoardBuilder::CheckWin() {
    if (allChess.empty()) Finish();
}

void ZuMaBoardBuilder::Finish() {
    GamePlay& play = GamePlay::Instance();
    // The success screen depends on StopPlaying returning true; otherwise this call shows nothing.
    if (play.StopPlaying()) play.Scene().gamePlayUI->GameSuccess();
}

void ZuMaBuffer::OutBufferBox() { GamePlay::Instance().OnGameOver(true); }

void ZuMaBuffer::Break(Vec3, int) {
    auto* builder = GetNode().Get<ZuMaBoardBuilder>();
    // The 2nd, 4th and 6th break each raise the level by one. The count goes up first, so it
    // advances even without a builder on this node.
    if (++breakCount % 2 == 0 && builder) builder->ImproveHardLevel();
}

}  // namespace orvandel
