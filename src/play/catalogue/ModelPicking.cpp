/*
 * Builds the ordered list of templates from which a board is filled. The unlocked models are laid
 * out first, then digits and letters are thinned out or moved back according to the purpose, then
 * props go in front, and the spin ahead of them. Since the later steps insert at the front, their
 * order in the code decides the order of the list. The level number, the stored unlock count and
 * configuration flags steer the choice.
 */
#include "play/catalogue/ModelPicking.h"

#include <algorithm>

#include "commerce/flags/ABTestManger.h"
#include "core/GameManager.h"
#include "core/config/GlobalConfig.h"
#include "core/data/GameConfigKey.h"
#include "core/data/GameUserData.h"
#include "core/util/CommonUtil.h"
#include "home/spin/SpinController.h"
#include "play/catalogue/LevelContent.h"
#include "play/catalogue/PropManager.h"

namespace orvandel::ModelPicking {
namespace {

constexpr int kPackSize = 8;
constexpr int kSymbolsAllowed = 5;
constexpr int kFirstLevelWithSymbols = 10;
constexpr int kFirstLevelWithProps = 4;
constexpr float kTreasureChance = 0.2f;

/// A draw below each bound gives that many props; any other draw gives one.
struct PropOdds {
    float none, three, two;
};
// The bounds are cumulative, so the gaps between them give the shares: none 30%, three 5%, two
// 10%, and one the remaining 55%.
constexpr PropOdds kNormalOdds{0.30f, 0.35f, 0.45f};
constexpr PropOdds kGenerousOdds{0.05f, 0.10f, 0.20f};

int Level() { return GameManager::Instance().maxLevelID; }

bool IsSymbol(const std::string& name) { return name.starts_with("number") || name.starts_with("Text"); }

ModelList UnlockedModels() {
    const ModelList& all = GameManager::Instance().chessModels;
    const int stored = GameUserData::Instance().data.unlockChess;
    // The stored count may exceed the number of models, and the clamp keeps the iterators below
    // inside the list.
    const int unlocked = std::clamp(stored, 0, static_cast<int>(all.size()));
    // The last eight unlocked models form the newest pack once the stored count passes the
    // configured one: with 40 unlocked, models 0 to 31 are shuffled and 32 to 39 are held apart.
    const int older = stored > GameConfigKey::UnlockChessCount() ? std::max(unlocked - kPackSize, 0) : unlocked;

    ModelList list(all.begin(), all.begin() + older);
    CommonUtil::Shuffle(list);
    // Each insertion goes to the front, so the pack ends up reversed: 39 first, then 38, down to
    // 32.
    for (int newer = older; newer < unlocked; ++newer) list.insert(list.begin(), all[newer]);
    return list;
}

void DropSpareSymbols(ModelList& list) {
    ModelList symbols;
    std::ranges::copy_if(list, std::back_inserter(symbols), IsSymbol);
    // Only this copy is shuffled, which makes the surviving symbols a random choice and leaves the
    // order of `list` as it was.
    CommonUtil::Shuffle(symbols);
    const size_t kept = Level() < kFirstLevelWithSymbols ? 0 : kSymbolsAllowed;
    for (size_t i = kept; i < symbols.size(); ++i) std::erase(list, symbols[i]);
}

void MoveSpareSymbolsBack(ModelList& list) {
    const int kept = Level() == 2 ? 0 : kSymbolsAllowed;
    int met = 0;
    for (auto model = list.begin(); model - list.begin() < std::ssize(list) - met;) {
        if (IsSymbol(*model) && ++met > kept) {
            // The rotation brings the next entry to this same position, so the iterator must stay
            // here or that entry would be skipped.
            std::rotate(model, model + 1, list.end());
        } else {
            ++model;
        }
    }
}

int DrawPropCount(const PropOdds& odds) {
    if (Level() < kFirstLevelWithProps || !GlobalConfig::GetGameConfig().has_special_item) return 0;
    const float draw = App::Rng().Value();
    return draw < odds.none ? 0 : draw < odds.three ? 3 : draw < odds.two ? 2 : 1;
}

void SwapInWindLayoutProps(ModelList& props) {
    const PropManager& registry = PropManager::Instance();
    // The pool can hold the tip and the fan in their own right, so a draw of both magnet and tip
    // becomes two tips.
    if (!registry.tipPrefab.empty()) std::ranges::replace(props, registry.magnetPrefab, registry.tipPrefab);
    if (!registry.fanPrefab.empty()) std::ranges::replace(props, registry.freezePrefab, registry.fanPrefab);
}

}  // namespace

ModelList PickEnableChess(Purpose purpose) {
    ModelList list = UnlockedModels();
    const bool isNormalHeap = purpose == Purpose::Normal || purpose == Purpose::LevelFile;
    if (isNormalHeap) {
        DropSpareSymbols(list);
    } else {
        MoveSpareSymbolsBack(list);
    }
    // A reward board takes no props and no spin.
    if (purpose == Purpose::RewardCoin) return list;

    const bool isFindObj = purpose == Purpose::FindObj;
    const ModelList props = GetRandomProp(isNormalHeap ? RandomPropCount() : DrawPropCount(kGenerousOdds), isFindObj);
    // Walking backwards keeps the drawn order despite the insertion at the front: props A and B
    // give A, B, then the models.
    for (auto prop = props.rbegin(); prop != props.rend(); ++prop) {
        // The first entries become the targets, and two targets of one kind could not both be ticked.
        if (isFindObj) std::erase(list, *prop);
        list.insert(list.begin(), *prop);
    }
    if (purpose == Purpose::Normal) AddSpinWhenDue(list);
    return list;
}

ModelList PickListed(std::string_view resource) {
    const ModelList& all = GameManager::Instance().chessModels;
    ModelList list = LevelContent::LoadNameList(resource);
    std::erase_if(list, [&](const std::string& name) { return std::ranges::find(all, name) == all.end(); });
    return list;
}

int RandomPropCount() { return DrawPropCount(kNormalOdds); }

ModelList GetRandomProp(int count, bool isFindObj) {
    // A copy, because it is filtered and shuffled while the registry keeps its order.
    std::vector<PropManager::PropClass> pool = PropManager::Instance().bindTypeDic;
    if (isFindObj) std::erase_if(pool, [](const auto& prop) { return prop.type == PropType::Magnet; });
    CommonUtil::Shuffle(pool);

    ModelList props;
    for (const auto& [type, prefab] : pool) {
        if (std::ssize(props) >= count) break;
        // A treasure that fails its extra roll is passed over and the next kind may fill its
        // place; the result falls short of `count` only when the pool runs out.
        if (type != PropType::Treasure || App::Rng().Value() <= kTreasureChance) props.push_back(prefab);
    }
    if (ABTestManger::IsShowFan()) SwapInWindLayoutProps(props);
    return props;
}

void AddSpinWhenDue(ModelList& list) {
    if (SpinController::Instance().IsBornSpin()) list.insert(list.begin(), PropManager::Instance().spinPrefab);
}

}  // namespace orvandel::ModelPicking
