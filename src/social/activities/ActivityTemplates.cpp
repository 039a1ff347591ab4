/*
 * Builds the widget trees for the star tournament, the team tournament, the team chest and the
 * join prompt. A popup's builder adds the component to the root first, then makes the widgets and
 * ties them to its Ref fields with Into, As or Wire; the component's own code later fills and
 * switches them through those fields. Row builders are stored in Templates as a name and a
 * function, from which the lists make their rows. The tournament popups and the chest share
 * BuildPanel for the frame, the close button and the loading and error sheets.
 */
#include "social/activities/ActivityPersonCollect.h"
#include "social/activities/ActivityTeamChest.h"
#include "social/activities/ActivityTeamCollect.h"
#include "social/standings/StandingsLook.h"
#include "teams/page/TeamWidgets.h"
#include "widgets/ClockPill.h"

namespace orvandel {
namespace {

using namespace Standings;

// Room kept between banner and list for the tab buttons; the chest puts its team row there.
constexpr float kSwitchHeight = 130;

// Takes the base panel, so that popups of different kinds share one clock; its two parts are found
// by name inside the pill.
Widget Clock(ActivityPanelBase& panel) {
    return ClockPill(330, 72).Wire("Text", panel.timeText).Wire("Hand", panel.clockPoint);
}

Widget RunningBanner(ActivityPanelBase& panel, std::string trophy, std::string term) {
    return Banner(Icon(std::move(trophy), 250))
        .Holding(BannerText(std::move(term)), Clock(panel).Pin(Edge::kBottom, 0, 10));
}

// The icon and figures are built empty, because place and prize are known only once the answer has
// come.
Widget ResultBanner(ActivityResult& result, std::string trophy) {
    result.rewardSprites = {"icon/coin", "icon/tip", WonFreezeSprite(), "icon/empty_box"};
    return Banner(Icon(std::move(trophy), 250))
        .Holding(Label("The tournament is over!", 42, Theme::InkOn(Tone::Bonus)).Size(540, 70).Pin(Edge::kTop),
                 Row(36, Figure({}, 104, Theme::kGoldOnDark).Into(result.rankText),
                     Row(0, Icon({}, 112).Into(result.rewardImage), Figure({}, 64).Into(result.rewardCount)))
                     .At(0, -36));
}

/// A sheet that hides the dialog's body, but not its close button.
Widget Veil(Widget note, float alpha) {
    // Starts hidden, and blocks presses on what it covers while shown. An alpha of 0.85 lets the
    // body show through faintly; 1 covers it wholly.
    return Layer(Background("kit/rounded").Tinted(Theme::kPaper.WithAlpha(alpha)).Blocking(), std::move(note))
        .Fill(-8)
        .Hidden();
}

// Wraps a main view in the shared dialog. The loading and error sheets come after the view in the
// group, so that they lie over it. Their refs and the close button's are filled here, so a popup's
// own builder need not do it.
void BuildPanel(Node& root, ActivityPanelBase& panel, std::string title, Widget mainView) {
    Widget dialog = TallDialog(std::move(title), {},
                               Group(std::move(mainView), Veil(LoadingNote(Theme::kOnPaper), 0.85f).Into(panel.loading),
                                     Veil(FailedNote(kNoConnection, {}, Theme::kOnPaper), 1).Into(panel.error)));
    std::move(dialog).Wire("Close", panel.closeButton).AddTo(root);
    // Renamed only now, since the wiring above looks the button up as "Close".
    panel.closeButton->GetNode().name = "closeButton";
}

// The handler may be left out where the popup's code subscribes through a Ref to the button; the
// chest passes one, as its Ref is to a plain Node.
Widget FootButton(std::string term, Tone tone, Callback<> onClick = {}) {
    return PushButton(std::move(term), tone, std::move(onClick)).Size(428, 160);
}

/// The name of a role on a row's lower line.
Widget Role(std::string term) {
    return LowerLine(Label(std::move(term), Theme::kSmallText, Theme::kFaintOnPaper), 152, 244);
}

// The star tournament.

void BuildPersonCell(Node& root) {
    auto& cell = root.Add<ActivityPersonCell>();
    // The prize below is built without an icon; these three are the ones the cell can give it.
    cell.goldSprite = "icon/coin";
    cell.freezeSprite = WonFreezeSprite();
    cell.ideaSprite = "icon/tip";
    cell.lineGreenSprite = "kit/score_own";
    RowPlate(root, cell)
        .Holding(Emblem(Icon({}, 80).Into(cell.countryFlag)), Name(240, 356).Into(cell.playerNameText),
                 Score(144).Into(cell.starCount),
                 Plate("kit/score", 5, 84).Pin(Edge::kRight, -128, 4).Into(cell.lineGo),
                 Prize({}).Into(cell.medalImage).Into(cell.rewardText))
        .AddTo(root);
}

Widget PersonStandings(ActivityPersonCollect& panel, Widget banner, float footer) {
    // The template must be set before the layer is built, because PinnedRow reads it to make the
    // player's own row with the same builder as the list's.
    panel.personCell = {"ActivityPersonCell", BuildPersonCell};
    // `footer` is the space left free under the list: 0 while the tournament runs, kFooterHeight
    // when buttons stand at the foot.
    return Layer(std::move(banner), SunkenList()
                                        .Fill({0, kBelowBanner, 0, footer})
                                        .Into(panel.content)
                                        .Holding(PinnedRow(panel.personCell).Hidden().Into(panel.playerCell)))
        .Hidden()
        .Into(panel.mainView);
}

// The team tournament.

void BuildTeamCell(Node& root) {
    auto& cell = root.Add<ActivityTeamCell>();
    RowPlate(root, cell)
        .Holding(Emblem(TeamBadgeIcon(100).Into(cell.teamFlag)), Name(248, 346).Into(cell.teamNameText),
                 Score(134).Into(cell.starCountText), Prize("icon/coin").Into(cell.coinCountText))
        .AddTo(root);
}

void BuildMemberCell(Node& root) {
    auto& cell = root.Add<ActivityTeam_MemberCell>();
    // Three groups occupy the same place, one for each role, and Init activates them by the
    // member's job. The normal group has no role line.
    RowPlate(root, cell)
        .Holding(Layer(Name(152, 244).Into(cell.commonNameText)).Into(cell.commonGo),
                 Layer(Name(152, 244, true).Into(cell.leaderNameText), Role("Leader")).Into(cell.leaderGo),
                 Layer(Name(152, 244, true).Into(cell.coLeaderText), Role("Co-leader")).Into(cell.coLeaderGo),
                 Score(28).Into(cell.starCountText))
        .AddTo(root);
}

Widget TeamStandings(ActivityTeamCollect& panel, Widget banner, float footer) {
    panel.teamCollectCell = {"ActivityTeamCell", BuildTeamCell};
    panel.team_memberCollectCell = {"ActivityTeam_MemberCell", BuildMemberCell};
    // The member list shares the well of the team list and starts hidden, as the teams tab opens
    // first. The well begins 130 lower than in the star tournament, which has no tabs.
    return Layer(std::move(banner),
                 Row(16, AreaButton("Tournament", 432).As<&ActivityTeamCollect::tournamentButton>(panel),
                     AreaButton("My Team", 432).As<&ActivityTeamCollect::myTeamButton>(panel))
                     .Pin(Edge::kTop, 0, -kBelowBanner + 4),
                 SunkenList()
                     .Fill({0, kBelowBanner + kSwitchHeight, 0, footer})
                     .Into(panel.tourCellList)
                     .Holding(ListInWell().Hidden().Into(panel.memberCellList)));
}

// The team chest.

void BuildChestCell(Node& root) {
    auto& cell = root.Add<Activity_TeamChestCell>();
    cell.starGreenSprite = "kit/score_own";
    const auto badge = [](std::string role) {
        return Label(std::move(role), Theme::kSmallText, Theme::kFaintOnPaper).Size(190, 60).Aligned(Edge::kRight);
    };
    // The name is flexible and gives way to a role badge. One score widget fills two refs, its
    // plate and its text, so that Init can restyle both on the player's own row.
    RowPlate(root, cell)
        .Holding(Row(10, PlayerText(0, 42).Aligned(Edge::kLeft).Flexible().Into(cell.nameText),
                     badge("Leader").Into(cell.leader), badge("Co-leader").Into(cell.coLeader))
                     .Fill({152, 0, 246, 7}),
                 Score(28).Into(cell.starBg).Into(cell.starText))
        .AddTo(root);
}

// The open button's Ref holds a whole layer, chest and button together, so ChangeType shows or
// hides them with one call. It starts hidden; the clock and progress form the layer it replaces.
Widget ChestBanner(ActivityTeamChest& chest) {
    return Banner(Icon("art/chest_team", 270).Into(chest.emptyObj))
        .Holding(
            Layer(Clock(chest).Pin(Edge::kTop, 12, -24),
                  ProgressBar(Tone::Gold, 490, 84)
                      .Pin(Edge::kBottom, 20, 24)
                      .Wire("Fill", chest.starProgress)
                      .Wire("Text", chest.starText)
                      .Holding(Icon("icon/star", 112).CenterOn(Edge::kLeft, 6, 4)))
                .Into(chest.topView),
            Layer(
                Bobbing(Icon("art/chest_team", 290).At(-430, 4), 8, 1.2f),
                Pulsing(PushButton("Open Chest", Tone::Go, Bind<&ActivityTeamChest::PressOpen>(chest)).Size(460, 160)))
                .Hidden()
                .Into(chest.openButton),
            Icon("icon/check", 96).At(-340, -70).Into(chest.topCover));
}

}  // namespace

void BuildActivityPersonCollecting(Node& root) {
    auto& panel = root.Add<ActivityPersonCollecting>();
    Widget banner = RunningBanner(panel, "art/trophy_star", "Collect more stars than the other players!");
    BuildPanel(root, panel, "Star Tournament", PersonStandings(panel, std::move(banner), 0));
}

void BuildActivityPersonCollectFinish(Node& root) {
    auto& panel = root.Add<ActivityPersonCollectFinish>();
    BuildPanel(root, panel, "Star Tournament",
               PersonStandings(panel, ResultBanner(panel, "art/trophy_star"), kFooterHeight)
                   .Holding(Row(24, FootButton("Claim", Tone::Go).As<&ActivityPersonCollectFinish::claimButton>(panel),
                                FootButton("Continue", Tone::Go).As<&ActivityPersonCollectFinish::nextButton>(panel))
                                .Pin(Edge::kBottom)));
}

void BuildActivityTeamCollecting(Node& root) {
    auto& panel = root.Add<ActivityTeamCollecting>();
    Widget banner = RunningBanner(panel, "art/trophy_team", "Collect stars together and beat the other teams!");
    BuildPanel(root, panel, "Team Tournament", TeamStandings(panel, std::move(banner), 0));
}

void BuildActivityTeamCollectFinish(Node& root) {
    auto& panel = root.Add<ActivityTeamCollectFinish>();
    // The caption "Continue" stays for a player with nothing to claim; DoLaterCallBackSucceed
    // changes it to "Claim" otherwise.
    BuildPanel(root, panel, "Team Tournament",
               TeamStandings(panel, ResultBanner(panel, "art/trophy_team"), kFooterHeight)
                   .Holding(FootButton("Continue", Tone::Go)
                                .Pin(Edge::kBottom)
                                .As<&ActivityTeamCollectFinish::continueButton>(panel)));
}

void BuildActivityTeamChest(Node& root) {
    auto& chest = root.Add<ActivityTeamChest>();
    chest.memberCell = {"Activity_TeamChestCell", BuildChestCell};
    Widget team = Row(16, TeamBadgeIcon(110).Into(chest.flagImage),
                      PlayerText(0, 52).Aligned(Edge::kLeft).Flexible().Into(chest.teamNameText),
                      Label("Collected!", 46, Theme::InkOn(Tone::Go)).Into(chest.finishText));
    // The list starts 130 - 10 = 120 below the banner line, which clears the team row of height
    // 110. At the foot the rules take turns with the button on its backing; the backing is added
    // before the button so that it lies behind.
    Widget mainView =
        Layer(ChestBanner(chest), std::move(team).Size(kBodyWidth - 20, 110).Pin(Edge::kTop, 0, -kBelowBanner + 4),
              SunkenList().Fill({0, kBelowBanner + kSwitchHeight - 10, 0, kFooterHeight + 10}).Into(chest.content),
              Paragraph("Fill the chest with stars in time, and every member gets a reward!", kBodyWidth - 40, 42)
                  .Height(160)
                  .Pin(Edge::kBottom)
                  .Into(chest.bottomCover),
              Well(kFooterHeight, kBodyWidth).Pin(Edge::kBottom, 0, -4).Into(chest.tableBg),
              FootButton("Continue", Tone::Go, Bind<&ActivityTeamChest::PressClose>(chest))
                  .Pin(Edge::kBottom, 0, 2)
                  .As<&ActivityTeamChest::continueBtn>(chest));
    // Hidden until GetTeamInfoCallBack has an answer to show.
    BuildPanel(root, chest, "Team Chest", std::move(mainView).Hidden().Into(chest.mainView));
}

void BuildActivityTeamOpenTreasure(Node& root) {
    auto& popup = root.Add<ActivityTeam_OpenTreasure>();
    popup.openSprite = "art/chest_team_open";
    // The amounts are left blank for InitReward, and a reward icon fills two refs, its node to
    // scale and its text. The button gets no handler here, because OnCreate subscribes the first
    // one and OpenthisPanel replaces it.
    Layer(Sunburst(1050), Sparkles(800, 800), Ribbon("Team Chest").At(0, 690),
          Icon("art/chest_team", 600).Into(popup.treasureImage),
          Row(40, RewardIcon("icon/coin", {}, 200).Into(popup.goldTramsform).Into(popup.goldCountText),
              RewardIcon("icon/tip", {}, 200).Into(popup.ideaTransform).Into(popup.ideaCountText),
              RewardIcon(WonFreezeSprite(), {}, 200).Into(popup.freezeTransform).Into(popup.freezeText))
              .At(0, 360),
          PushButton("Open Chest", Tone::Go, {}, 84)
              .Size(600, 200)
              .At(0, -600)
              .As<&ActivityTeam_OpenTreasure::openButton>(popup))
        .AddTo(root);
}

void BuildActivityTeamJoin(Node& root) {
    auto& prompt = root.Add<Activity_TeamJoin>();
    Dialog({.title = "Team Chest", .closable = true, .frame = Tone::Bonus},
           Card(Tone::Bonus, kDialogContentWidth, 500)
               .Holding(Sunburst(480).At(0, 8), Bobbing(Icon("art/chest_team", 400).At(0, 12)), Sparkles(700, 400)),
           Paragraph("Join a team to fill the chest together and share its rewards!", kDialogContentWidth),
           PushButton("Join a Team", Tone::Go).As<&Activity_TeamJoin::joinTeamButton>(prompt))
        .Wire("Close", prompt.closeButton)
        .AddTo(root);
    // As in BuildPanel, the rename must follow the wiring by the name "Close".
    prompt.closeButton->GetNode().name = "closeButton";
}

}  // namespace orvandel
