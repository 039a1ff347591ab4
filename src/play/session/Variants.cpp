/*
 * Maps each playable game type to functions that add its board builder and its tray to a node, so
 * the caller needs only the two base classes.
 */
#include "play/session/Variants.h"

#include "engine/scene/Node.h"
#include "play/builders/FindObjBoardBuilder.h"
#include "play/builders/HeapBuilders.h"
#include "play/builders/PremanentBoardBuilder.h"
#include "play/builders/ZuMaBoardBuilder.h"
#include "play/tray/BaseBufferManager.h"

namespace orvandel {
namespace {

template <class Builder, class Tray>
constexpr Variant Pair(GameType type) {
    // The lambdas capture nothing, so they convert to plain function pointers and the table can be
    // built at compile time.
    return {type, [](Node& node) -> BaseBoardBuilder& { return node.Add<Builder>(); },
            [](Node& node) -> BaseBufferManager& { return node.Add<Tray>(); }};
}

// A game type is playable only with a row here; the first row of a type wins.
constexpr Variant kVariants[] = {
    Pair<NormalBoardBuilder, NormalBuffer>(GameType::normal),
    Pair<FindObjBoardBuilder, FindObjBuffer>(GameType::findObj),
    Pair<RewardCoinsBuilder, RewardCoinBuffer>(GameType::rewardCoin),
    Pair<PremanentBoardBuilder, PremanentBuffer>(GameType::premanent),
    Pair<KeepDropBoardBuilder, KeepDropBuffer>(GameType::keepDrop),
    Pair<ZuMaBoardBuilder, ZuMaBuffer>(GameType::zuma),
};

}  // namespace

// The result points into the static table, so it stays valid and must not be freed.
const Variant* Variant::Of(GameType type) {
    for (const Variant& variant : kVariants)
        if (variant.type == type) return &variant;
    return nullptr;
}

}  // namespace orvandel
