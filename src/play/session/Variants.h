#pragma once

#include "play/catalogue/GameType.h"

namespace orvandel {

class BaseBoardBuilder;
class BaseBufferManager;
class Node;

/// The two components that make a level variant.
struct Variant {
    GameType type;
    BaseBoardBuilder& (*addBuilder)(Node&);
    BaseBufferManager& (*addTray)(Node&);

    /// Null for a type that cannot be played.
    static const Variant* Of(GameType type);
};

}  // namespace orvandel
