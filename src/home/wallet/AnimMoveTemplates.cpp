/*
 * Supplies the templates from which AnimMoveTool makes its flying coins, icons and labels; each
 * pairs a name with a function that fills an empty node.
 */
#include "home/wallet/AnimMoveTool.h"
#include "home/wallet/TopCoins.h"
#include "widgets/Kit.h"

namespace orvandel {
namespace {

Template FlyingIcon(std::string name, std::string sprite, float size) {
    // Captured by value, since the function runs after this call has returned and its parameters
    // are gone.
    return {std::move(name), [=](Node& root) { Icon(sprite, size).AsContentOf(root); }};
}

void BuildMedalText(Node& root) {
    root.Add<Text>().SetStyle({.size = 84, .outlineWidth = 8, .shadowDrop = 5});
    root.Get<Text>()->outlineColor = Theme::kNavy;
    root.Add<GoldText>();
}

}  // namespace

Template CoinFlyTemplate() { return FlyingIcon("CoinPrefab", "icon/coin", 116); }

Template IconFlyTemplate(AnimMoveTool::AnimType type) {
    static constexpr struct {
        const char *name, *sprite;
    } kIcons[] = {
        {"StarPrefab", "icon/star"},     {"LevelPassPrefab", "icon/gift"}, {"TipPrefab", "icon/tip"},
        {"FreezePrefab", "icon/freeze"}, {"FanPrefab", "icon/wind"},
    };
    // The enumerator is the row number, so Fan reads row 4. A new `AnimType` needs a row at its
    // own position.
    const auto& icon = kIcons[static_cast<int>(type)];
    return FlyingIcon(icon.name, icon.sprite, 92);
}

Template MedalTextTemplate() { return {"MedalText", BuildMedalText}; }

}  // namespace orvandel
