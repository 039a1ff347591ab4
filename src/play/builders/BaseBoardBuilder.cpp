/*
 * Makes objects from models under `content`, lays them out, and keeps `allChess` as the list of
 * those still to be taken. An object is built up in steps: CopyModel makes its nodes, CreatChess
 * adds a body, and AddObject adds the ChessItem and lists it. Positions are offsets from
 * `content`, so ResetTheContent has to run before Scatter. Later RemoveChess shortens the list,
 * until CheckWin finds it empty and ends the level as won.
 */
#include "play/builders/BaseBoardBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/GameManager.h"
#include "core/util/ExDebug.h"
#include "engine/app/App.h"
#include "engine/base/Assets.h"
#include "engine/model/ModelLibrary.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "home/page/HomeUI.h"
#include "play/catalogue/LevelFileBuilderHelp.h"
#include "play/chess/ChessItem.h"
#include "play/field/FieldLayers.h"
#include "play/field/GamePlane.h"
#include "play/session/GamePlay.h"

namespace orvandel {
namespace {

constexpr float kHeapWidth = 2.7f, kHeapDepth = 4;
constexpr std::array kGuideIndexes{0, 0, 0, 2, 2, 1, 1, 2, 1};
constexpr float kGuidePitch = 1.3f;

}  // namespace

// The kind is the model's place in the library's list of names. A name that is not listed gives
// the list's size, one past the last place.
int BaseBoardBuilder::KindOf(std::string_view model) {
    const std::vector<std::string>& names = ModelLibrary::Names();
    return static_cast<int>(std::ranges::find(names, model) - names.begin());
}

LevelModel& BaseBoardBuilder::Level() { return *GamePlay::Instance().LevelData(); }

ModelList BaseBoardBuilder::TaggedEntries() {
    ModelList entries = LevelFileBuilderHelp(Level().levelFileChess).levelChessList;
    if (entries.empty()) throw FatalError("the tag string \"" + Level().levelFileChess + "\" names no model");
    return entries;
}

void BaseBoardBuilder::OnFirstFrame() { HomeUI::OnGomeHome->Subscribe(Bind<&BaseBoardBuilder::StopCreat>(*this)); }

void BaseBoardBuilder::CheckWin() {
    if (allChess.empty()) {
        GamePlay::Instance().OnGameOver(true);
    } else {
        CheckOutPlane();
    }
}

void BaseBoardBuilder::RemoveChess(ChessItem& item) { std::erase(allChess, &item); }

void BaseBoardBuilder::ReturnChess(ChessItem& item) {
    item.ToPlayground();
    // A returned object joins at the back, which is where AutoTip begins its search.
    allChess.push_back(item);
}

void BaseBoardBuilder::CheckOutPlane() {
    const GamePlay* play = GamePlay::Existing();
    if (!play || !play->LevelData() || play->LevelData()->Type() == GameType::zuma) return;
    for (const Ref<ChessItem>& chess : allChess) chess->CheckOutOfPlane();
}

void BaseBoardBuilder::ResetAllChess() {
    // Walks the nodes and not `allChess`, because an object in the tray has left that list while
    // its copy still hangs under `content`.
    for (const Node* copy : content->Children()) {
        if (auto* chess = copy->GetInChildren<ChessItem>()) chess->OutTouch();
    }
}

void BaseBoardBuilder::Clear() {
    // Routines end first, so that none adds an object while the board is being emptied.
    StopCreat();
    ResetAllChess();
    // At once, or the next level's heap would collide with this one for a step.
    for (Node* copy : content->Children()) copy->DestroyNow();
    allChess.clear();
}

void BaseBoardBuilder::CreatGuide() {
    const ModelList& models = GameManager::Instance().guideModels;
    if (models.size() < 3) throw FatalError("the guide board needs three guide models");
    const float middle = GetNode().Position().x;
    for (int i = 0; i < std::ssize(kGuideIndexes); ++i) {
        const int guide = kGuideIndexes[i];
        const int column = i % 3, row = i / 3;
        // Place 5, for example, is column 2 of row 1 and holds guide model 1, so it stands at x =
        // middle + 1.3 and z = 0.
        AddObject(models[guide], guide).SetPos({middle + (column - 1) * kGuidePitch, 1, (1 - row) * kGuidePitch});
    }
}

// Gives two nodes: a copy under `content`, and in it the part with mesh and collider. The part has
// to stay the copy's first child, since Child(0) fetches it. Its layer is what lets the search
// around a tap find the collider.
Node& BaseBoardBuilder::CopyModel(const std::string& model) {
    const Mesh& mesh = ModelLibrary::Get(model);
    const auto build = [&](Node& copy) {
        Node& part = copy.AddChild(model);
        part.layer = FieldLayer::kChess;
        part.Add<MeshRenderer>(&mesh);
        part.Add<Collider>(mesh);
    };
    return content->Instantiate({model, build}).Child(0);
}

Node& BaseBoardBuilder::CreatChess(const std::string& model) {
    Node& part = CopyModel(model);
    part.Add<Rigidbody>().SetContinuous(true);
    return part;
}

ChessItem& BaseBoardBuilder::AddObject(const std::string& model, int id) {
    Node& part = CreatChess(model);
    ChessItem& chess = part.Add<ChessItem>();
    chess.id = id;
    part.SetLocalScale(chess.originScale);
    allChess.push_back(chess);
    return chess;
}

void BaseBoardBuilder::AddTriple(const std::string& model, int id, ChessList& made) {
    for (int i = 0; i < 3; ++i) {
        ChessItem& chess = AddObject(model, id);
        chess.GetNode().SetRotation(App::Rng().Rotation());
        PropManager::Instance().CheckAndSetProp(chess);
        made.push_back(chess);
    }
}

ChessList BaseBoardBuilder::AddTriples(const ModelList& entries) {
    ChessList made;
    for (const std::string& model : entries) AddTriple(model, KindOf(model), made);
    return made;
}

void BaseBoardBuilder::ResetTheContent() {
    const GamePlane& plane = *GamePlay::Instance().Scene().gamePlane;
    content->SetPosition({(plane.leftWall->Position().x + plane.rightWall->Position().x) / 2, 1,
                          (plane.topWall->Position().z + plane.bottomWall->Position().z) / 2});
    ExDebug::Debug("重置了content位置！", Tags::KeepDrop);
}

// Each pass fills `fullCreatCount` places with objects drawn at random, so triples made side by
// side end up apart. With 30 objects and a count of 10, three passes of 10 empty the list.
void BaseBoardBuilder::GiveRandomPosition(ChessList& AllItem, int fullCreatCount) {
    for (int pass = 0; pass < 3; ++pass) {
        for (int i = 0; i < fullCreatCount && !AllItem.empty(); ++i) {
            const auto drawn = AllItem.begin() + App::Rng().Range(0, static_cast<int>(AllItem.size()));
            (*drawn)->SetPos(content->Position() + RandomPosition(fullCreatCount, i, pass));
            AllItem.erase(drawn);
        }
    }
}

// Spreads the places as a grid whose density fits the number of objects. For a count of 10,
// perUnit is sqrt(30 / 10.8) = 1.67 and perRow is 4.5. Object 0 of pass 0 then gets x = -1.35 + 3
// / 1.67 = 0.45 and z = -2, and object 9 of pass 2 gets z = 1.87, still inside the depth. A count
// of 0 would divide by zero, but the loop above then makes no call.
Vec3 BaseBoardBuilder::RandomPosition(int fullCreatCount, int i, int j) {
    const float perUnit = std::sqrt(3.0f * fullCreatCount / (kHeapWidth * kHeapDepth));
    const float perRow = kHeapWidth * perUnit;
    return {-kHeapWidth / 2 + std::fmod(i + j + 3.0f, perRow) / perUnit, App::Rng().Range(0.5f, 2.0f),
            -kHeapDepth / 2 + (3 * i + j) / perRow / perUnit};
}

}  // namespace orvandel
