#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace orvandel {

/// Flies rewards from where they are shown to the counter that receives them. It lives on a host of the caller's
/// choice, and a flight stops, without its callback, when that host is hidden.
///
/// A flight only shows what is already the player's: coins are credited and saved when the flight starts, so a kill
/// at any moment of it loses nothing, and the coin displays count them in as they land.
///
/// Icons start at `bornTransform`, or without one at the host, and are drawn as its last children; so it must not be
/// a row or a column.
class AnimMoveTool final : public Component {
public:
    enum class AnimType { Star, LevelPass, Tip, Freeze, Fan };

    static constexpr int kUsualFlyCount = 4;

    /// Credits `addGoldCount` coins at once and shows them landing, at most `animFlyCount` of them in the air.
    static void ShowAnim_Coin(Node& showGo, Node& target, Node* bornTransform, int addGoldCount,
                              Callback<> callBack = {}, int animFlyCount = kUsualFlyCount);
    /// Only shows `flyCount` icons: the caller credits what they stand for.
    static void ShowAnim_Treasure(Node& showGo, Node& target, AnimType type, Callback<> callBack, int flyCount,
                                  Node* bornTransform = nullptr);
    static AnimMoveTool& GetCompent(Node& gameObject) { return gameObject.GetOrAdd<AnimMoveTool>(); }

private:
    /// The two ends of a flight. Either may go away while it runs.
    struct Course {
        Ref<Node> start, target;
    };

    void OnHide() override { SettleDebt(); }
    void OnQuit() override { SettleDebt(); }

    void PreparePlayAnim_Coins(Node& target, Node* bornTransform, int addGoldCount, Callback<> callBack,
                               int animFlyCount);
    void PreparePlayAnim_Treasure(Node& target, AnimType type, Callback<> callBack, int flyCount, Node* bornTransform);
    Routine FlyCoins(Course course, int amount, int mostShown, Callback<> callBack);
    Routine FlyIcons(Course course, AnimType type, int count, Callback<> callBack);
    void AddOneCoin();
    void SettleDebt();

    /// What the coin flights of this host have credited and the displays do not show yet.
    int needAddCount = 0;
    /// No coin of the latest flight has reached the counter yet.
    bool isLandingDue = false;
};

/// The templates of what flies: "CoinPrefab", an icon for each `AnimType`, and the label "MedalText".
Template CoinFlyTemplate();
Template IconFlyTemplate(AnimMoveTool::AnimType type);
Template MedalTextTemplate();

}  // namespace orvandel
