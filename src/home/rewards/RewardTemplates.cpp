/*
 * Builds the widget trees of the rating popup and of the daily reward. Each builder adds its
 * component to the root first, because the widgets store themselves in that component's references
 * while the tree is put together. Clicks are not wired here: the components subscribe to the
 * buttons in their OnCreate.
 */
#include "commerce/flags/ABTestManger.h"
#include "home/level_end/RewardWidgets.h"
#include "home/rewards/TakeScore.h"
#include "home/rewards/VipMedal.h"

namespace orvandel {
namespace {

Widget RatingStars(TakeScore& score) {
    Widget stars = Row(8);
    // The loop order ties buttons and filled stars together: TakeScore uses one index for both
    // lists. Names count from 1, so "star1" has index 0.
    for (int star = 1; star <= TakeScore::kStars; ++star)
        stars.Add(Tappable()
                      .Named("star" + std::to_string(star))
                      .Size(150, 150)
                      .Holding(Icon("icon/star_empty", 144), Icon("icon/star", 150).Hidden().Into(score.starImages))
                      .Into(score.starButtons));
    return stars;
}

// Reads the same constant that VipMedal::Claim pays out, so the amounts on show and the amounts
// paid cannot drift apart. The flag changes only the picture of the third item, not its count.
Widget DailyGoods() {
    const auto item = [](std::string sprite, int count, float delay) {
        return PoppingIn(RewardIcon(std::move(sprite), "+" + std::to_string(count), 170), delay);
    };
    constexpr CommonRewardModel reward = VipMedal::kReward;
    return Well(280).Holding(Row(56, item("icon/coin", reward.coins, 0.1f), item("icon/tip", reward.tip, 0.2f),
                                 item(ABTestManger::IsShowFan() ? "icon/wind" : "icon/freeze", reward.freeze, 0.3f)));
}

}  // namespace

void BuildTakeScore(Node& root) {
    auto& score = root.Add<TakeScore>();
    Backdrop(0.76f).AddTo(root);
    Dialog({.title = "Rate Us"}, Picture("art/rate_us"),
           Paragraph("Are you enjoying the game? Tap a star to rate it!", kDialogContentWidth), RatingStars(score),
           PushButton("Submit", Tone::Go).As<&TakeScore::submitButton>(score))
        .Wearing(CornerCloseButton({}).As<&TakeScore::closeButton>(score))
        .AddTo(root);
}

void BuildVipMedal(Node& root) {
    auto& medal = root.Add<VipMedal>();
    const auto state = [](std::string note, Widget button) {
        return Column(30, Paragraph(std::move(note), kDialogContentWidth), std::move(button));
    };
    // Both states go into the tree, and VipMedal::OnCreate leaves just one of them active.
    Dialog({.title = "Daily Reward", .frame = Tone::Bonus},
           Group(Sunburst(620, Color::Hex(0xFFD23C)), Picture("art/vip"), Sparkles(640, 360)).Size(400, 400),
           DailyGoods(),
           state("Your VIP gift for today is here!", PushButton("Claim", Tone::Go).As<&VipMedal::claimButton>(medal))
               .Into(medal.pickGo),
           state("Come back tomorrow for more!", PushButton("OK", Tone::Plain).As<&VipMedal::okButton>(medal))
               .Into(medal.tommorrowGo))
        .AddTo(root);
}

}  // namespace orvandel
