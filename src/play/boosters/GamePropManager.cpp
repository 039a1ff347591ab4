/*
 * Sets off the effect of a matched prop and, where something is gained, flies an icon to the place
 * that shows it. ShowProp either acts on the level session at once or hands a grant to one of the
 * two flights, which call it on landing. Clock props reuse a standing pair of icons, while stars
 * and treasure get a fresh icon each time. Grants that matter only to the current level are
 * wrapped so that they lapse with it.
 */
#include "play/boosters/GamePropManager.h"

#include "commerce/flags/ABTestManger.h"
#include "core/data/GameUserData.h"
#include "core/popups/PopUpManager.h"
#include "engine/app/App.h"
#include "engine/ui/Image.h"
#include "play/builders/BaseBoardBuilder.h"
#include "play/screen/GamePlayUI.h"
#include "play/session/GamePlay.h"

namespace orvandel {
namespace {

constexpr int kExtraSeconds = 10;
constexpr int kFewestStars = 10, kMostStars = 20;

/// Time and stars are worth something only in the level that earned them, which may end while their icon flies.
std::function<void()> ForThisLevel(std::function<void()> grant) {
    // The board is noted when the prop is matched and tested when the icon lands. If that board is
    // gone by then, or the play screen is hidden, the grant is dropped silently.
    return [board = GamePlay::Instance().BoardBuilder(), grant] {
        if (board && GamePlay::Instance().Scene().gamePlayUI->IsShown()) grant();
    };
}

}  // namespace

void GamePropManager::OnCreate() {
    for (Node* icon : biuObj->Children()) icon->SetActive(false);
}

void GamePropManager::ShowProp(PropType type, Vec3 position) {
    GamePlay& play = GamePlay::Instance();
    switch (type) {
        case PropType::None: return;
        case PropType::Freeze:
            FlyClockIcon("BiuFreeze", position, *headBgImgT, ForThisLevel([&play] { play.Freeze(); }));
            break;
        case PropType::AddTime:
            FlyClockIcon("BiuTime", position, *headTimeT, ForThisLevel([&play] { play.AddPlayTime(kExtraSeconds); }));
            break;
        case PropType::Star:
            FlyReward(starIconSprite, position, starT, ForThisLevel([&play] {
                          // The upper bound is exclusive, hence the + 1: the gain is 10 to 20
                          // stars.
                          play.Scene().gamePlayUI->PropChangeStarText(App::Rng().Range(kFewestStars, kMostStars + 1));
                      }));
            break;
        case PropType::Reset: play.ChangePositionWithBoom(); break;
        case PropType::Treasure: OpenTreasure(position); break;
        case PropType::Magnet: play.ShowMagent(false); break;
        case PropType::Wind: play.ExplodTheItems(); break;
        case PropType::Tip: play.AutoTip(); break;
        case PropType::LuckySpin: Popups().OpenLuckySpin(position, Vec3(0)); break;
    }
    // Runs at once, without waiting for icons in flight or for the magnet, which checks again
    // itself when it has finished pulling. None has returned before this point.
    play.CheckWin();
}

void GamePropManager::FlyClockIcon(std::string_view name, Vec3 position, const Node& target,
                                   std::function<void()> grant) {
    Image& icon = *biuObj->Find(name)->Get<Image>();
    biuObj->SetLocalPosition(position);
    icon.GetNode().SetActive(true);
    // The grant comes on landing, while the icon is still fading. Once faded, the icon is hidden
    // and set back to white, because the same one is shown next time and would otherwise start out
    // transparent.
    Tween::Move(*biuObj, target.Position(), 0.8f).Eased(Ease::InQuad).OnComplete(*this, [&icon, grant] {
        Tween::Fade(icon, 0, 0.3f).OnComplete(icon, [&icon] {
            icon.GetNode().SetActive(false);
            icon.color = kWhite;
        });
        grant();
    });
}

void GamePropManager::OpenTreasure(Vec3 position) {
    // Decides which booster lies on which side. With the fan, the wind is on the left (tipBtn) and
    // the tip on the right (freezeBtn); without it, the tip is on the left and the freeze on the
    // right.
    const bool hasFan = ABTestManger::IsShowFan();
    if (App::Rng().Value() > 0.5f)
        FlyReward(hasFan ? fanIconSprite : freezeIconSprite, position, hasFan ? tipBtn : freezeBtn,
                  [] { GameUserData::Instance().AddFreezeCount(1); });
    else
        FlyReward(tipIconSprite, position, hasFan ? freezeBtn : tipBtn,
                  [] { GameUserData::Instance().AddTipCount(1); });
}

/// The icon swells in the middle of the screen, then dives into its target.
void GamePropManager::FlyReward(const std::string& sprite, Vec3 position, Ref<Node> target,
                                std::function<void()> grant) {
    // The zero point stands for a triple that could not be found on the screen.
    if (position == Vec3(0)) return grant();
    Node& icon = GetNode().Instantiate(rewardIcon);
    Image& image = *icon.Find("Icon")->Get<Image>();
    image.sprite = sprite;
    icon.SetLocalPosition(position);
    icon.SetLocalScale(1.3f);

    // With a target the icon takes 0.8 s to the middle, rests 0.3 s and dives for 0.6 s, landing
    // after 1.7 s. It shrinks to slightly more than the target's width: for a target of 192 and an
    // icon of 128, the scale is 192 / 128 + 0.1 = 1.6. Without a target it fades out in the middle
    // after 1.2 s.
    const Tween flight =
        Tween::Sequence(icon).Append(Tween::LocalMove(icon, Vec3(0), 0.8f)).Join(Tween::Scale(icon, 2.5f, 0.8f));
    if (target)
        flight.AppendInterval(0.3f)
            .Append(Tween::Move(icon, target->Position(), 0.6f).Eased(Ease::InBack))
            .Join(Tween::Scale(icon, target->Size().x / icon.Size().x + 0.1f, 0.6f));
    else
        flight.Append(Tween::Fade(image, 0, 0.4f)).Join(Tween::Scale(icon, 2, 0.4f));
    // The target is held by value and the icon destroyed last, since the flight ends long after
    // this method has returned.
    flight.OnComplete(*this, [&icon, target, grant] {
        grant();
        if (target) GamePlay::CommonShakeObj(*target);
        icon.Destroy();
    });
}

}  // namespace orvandel
