/*
 * Runs tweens in a launched app and compares positions and callbacks with values worked out by
 * hand. Slide makes a linear move along x, Note makes a callback that appends a letter to the
 * shared notes, and XAfter lets time pass before it reads x. The order of letters in notes
 * therefore shows which callbacks ran and when. Waits add up within a test, so each expected value
 * belongs to the total time since the tween was made.
 */
#include "engine/motion/Tween.h"

#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "harness/Harness.h"

namespace orvandel {
namespace {

class TweenTest : public testing::Test, public Harness {
protected:
    TweenTest() {
        Launch();
        node = NewNode();
    }

    static Node& NewNode() { return Scene::Root().AddChild(); }
    // Linear easing keeps expected values proportional to time, so that they can be worked out in
    // the head.
    Tween Slide(float to, float seconds) { return Tween::LocalMoveX(*node, to, seconds).Eased(Ease::Linear); }
    std::function<void()> Note(char letter) {
        return [this, letter] { notes += letter; };
    }
    float XAfter(float seconds) {
        Wait(seconds);
        return node->LocalPosition().x;
    }

    // Reads as false once the node is destroyed, which a test below relies on.
    Ref<Node> node;
    std::string notes;
};

TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
    // Counts through the enum by value, so a curve declared after InOutBounce would not be
    // reached.
    for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index)
        for (int step = 0; step < 1000; ++step) {
            const auto ease = static_cast<Ease>(index);
            ASSERT_NEAR(Evaluate(ease, step / 1000.0f), Evaluate(ease, (step + 1) / 1000.0f), 0.05f) << index;
        }
    // By hand: 1 - (1 - 0.5)² = 0.75, and 4 * 0.25³ = 0.0625. OutBack has to overshoot its end.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1.05f);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsOnTheFrame) {
    const Tween tween = Slide(100, 0.5f).Delayed(0.5f).OnStart(*node, Note('s')).OnComplete(*node, Note('c'));
    Wait(0.25f);
    // Moved during the delay, so the run goes from 50 to 100 and is at 75 halfway. A start read at
    // creation would give 50 there. The y of 7 must survive, as the tween drives x alone.
    node->SetLocalPosition({50, 7, 0});
    EXPECT_EQ(notes, "");
    EXPECT_NEAR(XAfter(0.5f), 75, 0.01f);
    Wait(0.25f);
    EXPECT_EQ(node->LocalPosition(), Vec3(100, 7, 0));
    EXPECT_EQ(notes, "sc");
    EXPECT_FALSE(tween.IsAlive());
}

TEST_F(TweenTest, ModifiersShapeTheRun) {
    const struct {
        std::function<void(Tween)> modify;
        // Read at 0, 0.25, 1.25 and 2.25 seconds of a one-second run from 20 to 100. In its second
        // loop at 1.25, a plain loop is back at 20 + 20 = 40, a yoyo has returned to 100 - 20 =
        // 80, and an incremental one has gone on to 100 + 20 = 120.
        float atOnce, afterAQuarter, afterFiveQuarters, atTheEnd;
    } cases[] = {
        {[](Tween t) { t.Relative(); }, 20, 45, 120, 120},
        {[](Tween t) { t.From(); }, 100, 80, 20, 20},
        {[](Tween t) { t.From().Relative(); }, 120, 95, 20, 20},
        {[](Tween t) { t.Looped(2); }, 20, 40, 40, 100},
        {[](Tween t) { t.Looped(2, Loop::Yoyo); }, 20, 40, 80, 20},
        {[](Tween t) { t.Looped(2, Loop::Incremental); }, 20, 40, 120, 180},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        node->SetLocalPosition({20, 0, 0});
        test.modify(Slide(100, 1));
        EXPECT_NEAR(XAfter(0), test.atOnce, 0.01f);
        EXPECT_NEAR(XAfter(0.25f), test.afterAQuarter, 0.01f);
        EXPECT_NEAR(XAfter(1), test.afterFiveQuarters, 0.01f);
        // Two loops are over after 2 seconds, so no tween runs on into the next case.
        EXPECT_EQ(XAfter(1), test.atTheEnd);
    }
}

TEST_F(TweenTest, StoppedGameTimeHoldsAllButRealTimeAndInstantTweens) {
    Time::SetScale(0);
    Slide(1, 0.1f).OnComplete(*node, Note('g'));
    Slide(1, 0.1f).InRealTime().OnComplete(*node, Note('r'));
    Slide(1, 0).OnComplete(*node, [this] {
        notes += '0';
        // Made while tweens are being updated, so it has to finish a frame later than its maker,
        // even though it takes no time.
        Slide(2, 0).OnComplete(*node, Note('1'));
    });
    EXPECT_EQ(notes, "");
    Frame();
    EXPECT_EQ(notes, "0") << "a tween made in the tween stage waits for the next";
    Wait(1);
    EXPECT_EQ(notes, "01r");
}

TEST_F(TweenTest, NestedSequencesPlayInOrderInEveryLoop) {
    const Tween inner = Tween::Sequence(*node).AppendCallback(*node, Note('b')).Append(Slide(30, 0.5f));
    Tween::Sequence(*node)
        .Append(Slide(10, 0.5f))
        .Join(Tween::Scale(*node, 2, 0.25f).OnComplete(*node, Note('a')))
        .Append(inner)
        .AppendInterval(0.5f)
        .AppendCallback(*node, Note('c'))
        .Looped(2)
        .OnComplete(*node, Note('!'));
    // One loop lasts 1.5 seconds: to 10 by 0.5, to 30 by 1, then the pause. At 0.75 the inner
    // slide is halfway from 10 to 30. At 1.75 the second loop is halfway from 0 to 10 again.
    EXPECT_NEAR(XAfter(0.75f), 20, 0.01f);
    EXPECT_EQ(notes, "ab");
    EXPECT_NEAR(XAfter(1), 5, 0.01f);
    EXPECT_EQ(XAfter(1.25f), 30);
    EXPECT_EQ(notes, "abcabc!");
}

TEST_F(TweenTest, AYoyoSequenceRetracesItsSteps) {
    Tween::Sequence(*node).Append(Slide(10, 0.5f)).Append(Slide(30, 0.5f)).Looped(Tween::kForever, Loop::Yoyo);
    // One lap takes a second. At 1.25 the way back is halfway from 30 to 10, at 1.75 halfway from
    // 10 to 0, and at 2.75 the third lap is at 20 again.
    EXPECT_NEAR(XAfter(1.25f), 20, 0.01f);
    EXPECT_NEAR(XAfter(0.5f), 5, 0.01f);
    EXPECT_NEAR(XAfter(1), 20, 0.01f);
}

TEST_F(TweenTest, ASequenceSkipsAMemberWhoseTargetIsGone) {
    Node& other = NewNode();
    Tween::Sequence(*node).Append(Tween::Scale(other, 2, 0.5f).OnComplete(*node, Note('x'))).Append(Slide(10, 0.5f));
    Wait(0.25f);
    other.DestroyNow();
    // The lost member keeps its half second, so the slide starts at 0.5 and is halfway at 0.75.
    EXPECT_NEAR(XAfter(0.5f), 5, 0.01f);
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, ACallbackMayEndItsOwnTween) {
    const struct {
        std::function<void()> act;
        std::string_view notes;
    } cases[] = {
        {[this] { node->DestroyNow(); }, ""},
        {[this] { Tween::KillAll(*node); }, ""},
        {[this] { Tween::KillAll(*node, true); }, "abc"},
        {[this] { node->SetActive(false); }, "abc"},
    };
    // An owner that outlives the node. Empty notes then mean that the tween ended, not that its
    // callbacks went with the node.
    const Object& owner = App::Owner();
    for (const auto hook : {&Tween::OnStart, &Tween::OnUpdate, &Tween::OnLoop})
        for (const auto& test : cases) {
            SCOPED_TRACE(&test - cases);
            // A fresh node for each round, since the first case destroys the one it gets.
            node = NewNode();
            notes.clear();
            const Tween member = (Slide(1, 0.05f).Looped(2).OnComplete(owner, Note('a')).*hook)(owner, test.act);
            Tween::Sequence(*node).Append(member).AppendCallback(owner, Note('b')).OnComplete(owner, Note('c'));
            Wait(0.2f);
            EXPECT_EQ(notes, test.notes);
            EXPECT_FALSE(member.IsAlive());
        }
}

TEST_F(TweenTest, ACompletionMayDestroyTheTargetsOfOtherTweens) {
    Node& other = NewNode();
    Slide(1, 0.1f).OnComplete(*node, [&] {
        other.DestroyNow();
        node->DestroyNow();
    });
    // Due in the same frame as the slide, whose callback destroys this target first. The note
    // belongs to a living owner and still must not run.
    Tween::Scale(other, 2, 0.1f).OnComplete(App::Owner(), Note('x'));
    Wait(0.2f);
    EXPECT_FALSE(node);
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, AKeptTweenPausesAndRestartsFromItsFirstStart) {
    const Tween tween = Slide(100, 1).KeptAlive().OnComplete(*node, Note('c'));
    Wait(0.5f);
    tween.Pause();
    EXPECT_NEAR(XAfter(1), 50, 0.01f);
    tween.Play();
    EXPECT_EQ(XAfter(1), 100);
    EXPECT_FALSE(Tween::IsAnimating(*node));
    tween.Restart();
    // Restarted from the first start at 0, not from the 100 where it ended.
    EXPECT_NEAR(XAfter(0.25f), 25, 0.01f);
    tween.Kill(true);
    EXPECT_EQ(XAfter(0), 100);
    EXPECT_EQ(notes, "cc");
}

TEST_F(TweenTest, TurnsTakeTheShortWayOrTheWayAsWritten) {
    // From 0 to 300 the short way is 60 degrees backwards, so halfway is -30, read as 330.
    for (const auto& [turn, halfway] : {std::pair(Turn::Shortest, 330.0f), std::pair(Turn::Full, 150.0f)}) {
        Node& wheel = NewNode();
        Tween::LocalRotate(wheel, {0, 0, 300}, 1, turn).Eased(Ease::Linear);
        Wait(0.5f);
        EXPECT_NEAR(wheel.LocalEuler().z, halfway, 0.1f);
    }
}

TEST_F(TweenTest, PathsKeepTheirSpeedAndJumpsTheirHeight) {
    Node &curved = NewNode(), &jumper = NewNode(), &still = NewNode();
    Tween::Path(*node, {{10, 0, 0}, {10, 30, 0}}, 1).Eased(Ease::Linear);
    Tween::Path(curved, {{10, 10, 0}, {20, 0, 0}}, 1, PathKind::CatmullRom).Eased(Ease::Linear);
    Tween::Jump(jumper, {10, 0, 0}, 4, 1, 1).Eased(Ease::Linear);
    Tween::Path(still, {}, 1, PathKind::CatmullRom);
    Wait(0.5f);
    // The path is 10 + 30 = 40 long, so halfway is 20 along it: 10 across and 10 up. Equal time
    // for each leg would give (10, 0).
    EXPECT_LT(glm::distance(node->Position(), Vec3(10, 10, 0)), 0.01f);
    EXPECT_LT(glm::distance(curved.Position(), Vec3(10, 10, 0)), 0.01f);
    EXPECT_LT(glm::distance(jumper.Position(), Vec3(5, 4, 0)), 0.01f);
    Wait(0.5f);
    EXPECT_EQ(curved.Position(), Vec3(20, 0, 0));
    EXPECT_EQ(jumper.Position(), Vec3(10, 0, 0));
    EXPECT_EQ(still.Position(), Vec3(0));
}

TEST_F(TweenTest, AShakeSwingsBothWaysAndLeavesNoTrace) {
    // A copy, so that the last check can tell whether the shake drew from the shared generator.
    Random untouched = App::Rng();
    std::vector<float> places;
    Tween::ShakePosition(*node, 1, {10, 0, 0}).OnUpdate(*node, [&] { places.push_back(XAfter(0)); });
    Wait(1);
    EXPECT_THAT(places, testing::Contains(testing::Gt(3)));
    EXPECT_THAT(places, testing::Contains(testing::Lt(-3)));
    EXPECT_EQ(node->LocalPosition(), Vec3(0));
    EXPECT_EQ(App::Rng().Next(), untouched.Next());
}

TEST_F(TweenTest, TypingKeepsCharactersAndMarkupWholeAndTheOldTextUntilTheFirstOne) {
    Text& text = node->Add<Text>();
    text.SetText("old");
    Tween::Type(text, "1<<color=#FF0000>日本語</color>!", 1).Eased(Ease::Linear);
    // Six characters are typed in a second, as the doubled bracket counts as one and tags count as
    // none. After 0.05 seconds not one is due. After 0.5 there are three, and the open tag is
    // closed.
    Wait(0.05f);
    EXPECT_EQ(text.GetText(), "old");
    Wait(0.45f);
    EXPECT_EQ(text.GetText(), "1<<color=#FF0000>日</color>");
    Tween::KillAll(text);
    Tween::Type(text, "", 0.2f);
    Wait(0.3f);
    EXPECT_EQ(text.GetText(), "");
}

}  // namespace
}  // namespace orvandel
