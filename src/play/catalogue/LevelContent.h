#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "play/catalogue/LevelDataManager.h"

namespace orvandel {

class ContentFile;

/// Names exactly what a level places.
struct LevelFile {
    std::string id;
    std::string time = "0";  ///< Seconds.
    GameType type = GameType::normal;
    std::string key;  ///< The tag string, such as "[fruit:10][coin:3]".

    static void Describe(auto& self, auto& visit) {
        visit("id", self.id);
        visit("time", self.time);
        visit("type", self.type);
        visit("key", self.key);
    }
};

/// A group of models or props that a tag string can name by its `id`.
struct TagClass {
    std::string id;
    std::string key;  ///< A label.
    std::vector<std::string> models;

    bool operator==(const TagClass& other) const { return id == other.id; }
    std::string ToString() const { return key + ":" + id; }

    static void Describe(auto& self, auto& visit) {
        visit("id", self.id);
        visit("key", self.key);
        visit("models", self.models);
    }
};

/// One layer of a fixed layout, in layout units: 200 to a world unit.
struct GamePlayLayoutData {
    std::vector<int> p;               ///< Offset: x, y.
    std::vector<std::vector<int>> t;  ///< Cells: x, y and a third value that placement ignores.

    static void Describe(auto& self, auto& visit) {
        visit("p", self.p);
        visit("t", self.t);
    }
};

/// A fixed layout.
struct GamePlayData {
    std::vector<int> p;                 ///< Origin: x, y.
    std::vector<GamePlayLayoutData> l;  ///< Bottom layer first.

    static void Describe(auto& self, auto& visit) {
        visit("p", self.p);
        visit("l", self.l);
    }
};

/// A track of the moving chain, from its entrance to the jaws, in canvas units from the centre of the play field.
using ChainPath = std::vector<Vec2>;

/// The readers of the assets' "levels" folder. Each checks what it reads: a mistake throws `ContentError`, which names
/// file and line, and a missing file throws `FatalError`.
namespace LevelContent {

/// The asset path of a JSON resource such as "level2" or "Levels/3".
std::string PathOf(std::string_view resource);
ContentFile Open(std::string_view resource);

std::vector<LevelModel> ReadCommonList(const ContentFile& file);
LevelDataManager::LevelInfo ReadDynamicList(const ContentFile& file);
LevelFile ReadLevelFile(const ContentFile& file);
/// Every origin and offset holds at least two values, every cell at least three.
GamePlayData ReadLayout(const ContentFile& file);

/// The resource "Levels/" plus the number.
GamePlayData LoadLayout(int file);
/// Empty when the table is missing.
std::vector<TagClass> LoadTagTable();
/// The lines of "PremanentName" or "ZumaName", untrimmed, without the empty ones.
std::vector<std::string> LoadNameList(std::string_view resource);
/// At least one, each of at least two points.
std::vector<ChainPath> LoadChainPaths();

}  // namespace LevelContent
}  // namespace orvandel
