#include "play/session/Variants.h"

#include "engine/scene/Node.h"
#include "play/builders/BaseBoardBuilder.h"
#include "play/tray/BaseBufferManager.h"

namespace orvandel {
namespace {

template <class Builder, class Tray>
constexpr Variant Pair(GameType type) {
    return {type, [](Node& node) -> BaseBoardBuilder& { return node.Add<Builder>(); },
            [](Node& node) -> BaseBufferManager& { return node.Add<Tray>(); }};
}

// TODO(board): the real builders, and the trays of findObj, rewardCoin and zuma.
constexpr Variant kVariants[] = {
    Pair<BaseBoardBuilder, NormalBuffer>(GameType::normal),
    Pair<BaseBoardBuilder, NormalBuffer>(GameType::findObj),
    Pair<BaseBoardBuilder, NormalBuffer>(GameType::rewardCoin),
    Pair<BaseBoardBuilder, PremanentBuffer>(GameType::premanent),
    Pair<BaseBoardBuilder, KeepDropBuffer>(GameType::keepDrop),
    Pair<BaseBoardBuilder, NormalBuffer>(GameType::zuma),
};

}  // namespace

const Variant* Variant::Of(GameType type) {
    for (const Variant& variant : kVariants)
        if (variant.type == type) return &variant;
    return nullptr;
}

}  // namespace orvandel
