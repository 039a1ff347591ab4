#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"

namespace orvandel {

class ChessItem;

/// What a triple of a prop object does. An ordinary object is `None`.
enum class PropType { None, Freeze, AddTime, Star, Reset, Treasure, Magnet, Wind, Tip, LuckySpin };

/// The registry of the prop objects that the builders mix into a heap. A template is a name in the `ModelLibrary`; an
/// empty one leaves that prop out of the game.
class PropManager final : public Singleton<PropManager> {
public:
    struct PropClass {
        PropType type = PropType::None;
        std::string propObj;
    };

    /// Fills the registry, once.
    void Init();
    /// Gives a new board object its `propType` when it is a copy of a prop.
    void CheckAndSetProp(ChessItem& chess) const;
    /// The kind of the prop whose copy has that node name.
    PropType TypeOfCopy(std::string_view name) const;
    /// True for the registered props and their copies, and for the lucky spin's template.
    bool IsProp(std::string_view name) const;
    /// The prop template of that name, or an empty text.
    std::string CheckIsProp(std::string_view name) const;

    std::string freezePrefab = "prop_freeze";
    std::string addTimePrefab = "prop_add_time";
    std::string starPrefab = "prop_star";
    std::string resetPrefab = "prop_reset";
    std::string treasurePrefab = "prop_treasure";
    std::string magnetPrefab = "prop_magnet";
    std::string fanPrefab = "prop_fan";
    std::string tipPrefab = "prop_tip";
    /// Never registered, so never drawn at random.
    std::string spinPrefab = "prop_spin";

    /// The pool of random props, in the order of registration.
    std::vector<PropClass> bindTypeDic;
    /// The same props by name.
    std::map<std::string, PropType, std::less<>> propObjDic;

private:
    void Register(const std::string& prefab, PropType type);

    bool isInit = false;
};

}  // namespace orvandel
