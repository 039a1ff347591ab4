/*
 * Keeps the registered props twice, in a vector for random draws and in a map for lookups by name.
 * `Init` must run before the lookups can find them; the lucky spin is in neither and is compared
 * by name instead.
 */
#include "play/catalogue/PropManager.h"

#include "commerce/flags/ABTestManger.h"
#include "play/catalogue/GetRotationTool.h"
#include "play/chess/ChessItem.h"

namespace orvandel {

void PropManager::Init() {
    // A second run would append every prop to the vector again and so distort the random draws.
    if (std::exchange(isInit, true)) return;
    Register(freezePrefab, PropType::Freeze);
    Register(addTimePrefab, PropType::AddTime);
    Register(starPrefab, PropType::Star);
    Register(resetPrefab, PropType::Reset);
    Register(treasurePrefab, PropType::Treasure);
    Register(magnetPrefab, PropType::Magnet);
    if (!ABTestManger::IsShowFan()) return;
    Register(fanPrefab, PropType::Wind);
    Register(tipPrefab, PropType::Tip);
}

void PropManager::CheckAndSetProp(ChessItem& chess) const {
    // The parent is tried last, so its kind wins if both names match; if neither does, `propType`
    // stays as it was.
    for (const Node* node : {&chess.GetNode(), chess.GetNode().Parent()}) {
        if (const PropType type = TypeOfCopy(node->name); type != PropType::None) chess.propType = type;
    }
}

PropType PropManager::TypeOfCopy(std::string_view name) const {
    const std::string prefab = WithoutClone(name);
    // A name from which nothing was stripped is not a copy's name, so a bare template name gives
    // `None`.
    if (prefab.empty() || prefab == name) return PropType::None;
    if (const auto found = propObjDic.find(prefab); found != propObjDic.end()) return found->second;
    return prefab == spinPrefab ? PropType::LuckySpin : PropType::None;
}

bool PropManager::IsProp(std::string_view name) const {
    return propObjDic.contains(WithoutClone(name)) || name == spinPrefab;
}

std::string PropManager::CheckIsProp(std::string_view name) const {
    return std::string(name == spinPrefab || propObjDic.contains(name) ? name : "");
}

void PropManager::Register(const std::string& prefab, PropType type) {
    if (prefab.empty()) return;
    bindTypeDic.push_back({type, prefab});
    propObjDic.emplace(prefab, type);
}

}  // namespace orvandel
