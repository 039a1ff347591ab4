/*
 * Gives the code that plays sounds one table of clip names, fixed at compile time, so a clip is
 * renamed in one place. A name is not checked against the sound files here, so a misspelt one
 * still compiles.
 */
#pragma once

#include <string_view>

namespace orvandel {

/// The shared sound clips, by their names in "assets/sounds".
struct CommonConfigModel {
    std::string_view clickChess = "clickChess";
    std::string_view clearChess = "clearChess";
    std::string_view openChest = "openChest";
    std::string_view collectionCoinsSound = "collectionCoinsSound";
    std::string_view collectionStarSound = "collectionStarSound";
    std::string_view collectPiggyBankCoins = "collectPiggyBankCoins";
    std::string_view collectPiggyBankFull = "collectPiggyBankFull";
    std::string_view levelPass = "levelPass";
    std::string_view levelFail = "levelFail";
    std::string_view propFreeze = "propFreeze";
    std::string_view propTip = "propTip";
    std::string_view boom = "boom";
    std::string_view getProps = "getProps";
    std::string_view propFan = "propFan";
    std::string_view CountDown = "CountDown";
};

struct CommonConfig {
    // Being constexpr, the table can be read at any moment, even while other static objects are
    // being constructed.
    static constexpr CommonConfigModel model{};

    /// The table needs no loading.
    static void Init() {}
};

}  // namespace orvandel
