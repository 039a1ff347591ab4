/*
 * Builds the treasure chest and the two popups that use it: one chest over a backdrop, or a chest
 * of each colour under one holder. The sprites and references set here are what TreasureReward
 * swaps and animates.
 */
#include "home/chests/TreasureReward.h"
#include "home/level_end/RewardWidgets.h"

namespace orvandel {
namespace {

/// Enough for a backdrop to cover the screen while its popup is still growing.
constexpr float kBeyondScreen = 4000;

// Starts at scale 0, so the item stays unseen until Reveal grows it to 1.
Widget Item(std::string sprite, Ref<Node>& item, Ref<Text>& countText) {
    return RewardIcon(std::move(sprite), {}, 220)
        .Over(Icon("fx/glow", 400).Tinted(Color::Hex(0xFFE88A, 0.7f)).At(0, 26))
        .Scaled(0)
        .Into(item)
        .Wire("Text", countText);
}

Widget Chest() {
    Widget view = Layer().Named("Chest");
    auto& chest = view.GetNode().Add<TreasureReward>();
    chest.openSprite = "art/chest_level_open";
    chest.purpleCloseSprite = "art/chest_star";
    chest.purpleOpenSprite = "art/chest_star_open";
    chest.fanSprite13 = "icon/wind";

    Widget freezes = Item("icon/freeze", chest.freezeTransform, chest.freezeText);
    // The image is found by its position among the children, so reordering them would make
    // OnFirstFrame swap the wrong sprite. It must be read before the widget is moved into the row.
    chest.freezzImg = freezes.GetNode().Child(1).Get<Image>();
    return std::move(view).Holding(
        Sunburst(1400).At(0, -20), Confetti().Hidden().Into(chest.openEffects),
        Ribbon("Treasure Chest").Scaled(1.15f).At(0, 700),
        Group(Picture("art/chest_level").Scaled(0.85f).At(0, -60).Into(chest.treasureImage)).Scaled(2).At(0, 130),
        Sparkles(800, 700),
        Row(50, Item("icon/coin", chest.goldTramsform, chest.goldCountText),
            Item("icon/tip", chest.ideaTransform, chest.ideaCountText), std::move(freezes))
            .At(0, 370),

        PushButton("Open Chest", Tone::Go, {}, 96).Size(640, 210).At(0, -680).As<&TreasureReward::openButton>(chest));
}

}  // namespace

void BuildTreasureReward(Node& root) {
    // Without a frame, the chest needs more calm behind it than the shared cover gives.
    Layer(Backdrop(0.55f).Fill(-kBeyondScreen), Chest()).AddTo(root);
}

// Both chests are built up front; OpenTreasure destroys the one that is not needed.
void BuildOpenTreasureInGame(Node& root) {
    auto& holder = root.Add<OpenTreasureInGame>();
    Layer(Backdrop(0.9f), Chest().Into(holder.redReward), Chest().Into(holder.purpleReward)).AddTo(root);
}

}  // namespace orvandel
