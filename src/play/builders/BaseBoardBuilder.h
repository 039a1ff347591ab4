#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "play/catalogue/ModelPicking.h"

namespace orvandel {

class ChessItem;
struct LevelModel;

using ChessList = std::vector<Ref<ChessItem>>;

/// Fills the board for one level and keeps the list of what is still on it. Each variant derives its own.
class BaseBoardBuilder : public Component {
public:
    /// The kind of a model's objects, on the boards that tell kinds by model. No two models share one.
    static int KindOf(std::string_view model);

    /// Throws `FatalError`, before it has made anything, when the level's data give no board.
    virtual void CreatChess() {}
    /// Ends the level when it is won, and otherwise brings back what has left the field.
    virtual void CheckWin();
    virtual void RemoveChess(ChessItem& item);
    /// Takes back an object that the tray has given up.
    virtual void ReturnChess(ChessItem& item);
    void CheckOutPlane();
    /// Ends every lift.
    void ResetAllChess();
    /// Destroys every object, those in the tray too.
    void Clear();
    /// Stops whatever would go on adding or collecting objects.
    void StopCreat() { StopAllRoutines(); }

    // Tips, hints and the help for a thick finger, in BoardHints.cpp.
    /// Sends that many objects of the kind to the tray; false, and nothing moves, when too few can be taken.
    virtual bool AutoTip(int firstId, int collectionCount);
    /// Sends a whole triple, of ordinary objects if there is one.
    bool AutoTipEmpty();
    /// Lifts the objects that would make the next triple.
    virtual void LightOutlineTip();
    /// The one object near `point`; null when there is none, or no nearest.
    static ChessItem* CheckNearChess(Vec3 point);
    /// What a tap on `pointChess` probably meant: its one close neighbour that has a kind in the tray, or else itself.
    static ChessItem* CheckNearBuffChess(Vec3 point, ChessItem* pointChess);

    /// The parent of every object's copy.
    Ref<Node> content;
    /// The objects that have not gone to the tray.
    ChessList allChess;

protected:
    static LevelModel& Level();
    /// The entries of the level's tag string. Throws `FatalError` when it names nothing.
    static ModelList TaggedEntries();

    void OnFirstFrame() override;
    /// The first level's three rows of three.
    virtual void CreatGuide();

    /// Copies a model under `content` and gives the part that carries its mesh and collider.
    Node& CopyModel(const std::string& model);
    /// The same, with a body.
    Node& CreatChess(const std::string& model);
    /// Adds an unturned object at its resting scale to `allChess`.
    ChessItem& AddObject(const std::string& model, int id);
    /// Adds three objects, turned at random and not yet placed, to `allChess` and to `made`.
    void AddTriple(const std::string& model, int id, ChessList& made);
    /// A triple of each entry, of the kind of its model.
    ChessList AddTriples(const ModelList& entries);

    /// Centres `content` between the walls.
    void ResetTheContent();
    /// Lays three times `fullCreatCount` objects over the heap's area, and takes them off the list.
    void GiveRandomPosition(ChessList& AllItem, int fullCreatCount);
    void Scatter(ChessList objects) { GiveRandomPosition(objects, static_cast<int>(objects.size()) / 3); }
    /// The offset from `content` of object `i` of pass `j`.
    static Vec3 RandomPosition(int fullCreatCount, int i, int j);
};

}  // namespace orvandel
