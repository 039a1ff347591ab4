#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvandel {

/// Object templates, by their names in the `ModelLibrary`.
using ModelList = std::vector<std::string>;

/// Chooses what a board is made of. A builder takes entries from the front of its list.
namespace ModelPicking {

enum class Purpose { Normal, LevelFile, KeepDrop, FindObj, RewardCoin };

/// The lucky spin and the props that the purpose allows, then the newest pack, then the other unlocked models in a
/// random order, with few digits and letters among them. Only the list for `FindObj` never repeats a prop.
ModelList PickEnableChess(Purpose purpose);
/// The models of "PremanentName" or "ZumaName", in the file's order, without the names that match no model.
ModelList PickListed(std::string_view resource);

/// How many props a normal heap gets.
int RandomPropCount();
/// At most `count` props. A find-objects board never gets the magnet.
ModelList GetRandomProp(int count, bool isFindObj);
/// Puts the lucky spin in front when this board is due one.
void AddSpinWhenDue(ModelList& list);

}  // namespace ModelPicking
}  // namespace orvandel
