/*
 * Runs a scene through the test harness and checks what its components live through: callback
 * order, routines, delayed calls, events, searches, restarts and rectangles. A Diarist appends a
 * word for each callback or timer to a string shared with the fixture, and the ordering tests
 * compare that string as a whole, so a missing, extra or early call shows. Spawn builds the
 * component, Frame and Wait move the game on, and the diary is taken or cleared where earlier
 * entries would blur the next comparison.
 */
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>

#include "engine/scene/Time.h"
#include "harness/Harness.h"

namespace orvandel {
namespace {

/// Writes its life into a diary, and does `mischief` at the entry named by `trigger`.
class Diarist : public Component {
public:
    explicit Diarist(std::string& diary) : diary(diary) {}

    Routine Tick() {
        for (;;) {
            co_await Nap();
            Note("tick");
        }
    }
    void Note(std::string_view entry) {
        diary += (diary.empty() ? "" : " ") + std::string(entry);
        // Swapping mischief for an empty action before the call makes it run once. The action
        // taken out is a temporary that lives until the call ends, even if it destroys the node
        // that owns this component.
        if (entry == trigger) std::exchange(mischief, [](Node&) {})(GetNode());
    }

    std::string trigger;
    std::function<void(Node&)> mischief;

private:
    // Tick awaits this, so an end at "wake" comes from inside the nested routine and an end at
    // "tick" from the outer one.
    Routine Nap() {
        co_await Seconds(0.5f);
        Note("wake");
    }
    void OnCreate() override { Note("create"); }
    void OnShow() override { Note("show"); }
    void OnFirstFrame() override { Note("first"); }
    void OnHide() override { Note("hide"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }
    void OnDestroy() override { Note("destroy"); }

    std::string& diary;
};

// A base listed before Harness in SceneTest, so the string is built before the harness and
// outlives it; each Diarist holds only a reference to it.
struct Diary {
    std::string diary;
};

class SceneTest : public testing::Test, public Diary, public Harness {
protected:
    SceneTest() { Launch(); }

    Diarist& Spawn(std::string trigger = {}, std::function<void(Node&)> mischief = {}) {
        Diarist* made = nullptr;
        // Trigger and mischief are set while the node is being built, because OnCreate, which may
        // already be the trigger, runs after this function.
        Scene::Root().Instantiate({"Thing", [&](Node& root) {
                                       made = &root.Add<Diarist>(diary);
                                       made->trigger = trigger;
                                       made->mischief = mischief;
                                   }});
        return *made;
    }
    std::string TakeDiary() { return std::exchange(diary, {}); }
};

TEST_F(SceneTest, AComponentLivesInOrder) {
    const Ref<Node> node = Spawn().GetNode();
    EXPECT_EQ(node->name, "Thing(Clone)");
    EXPECT_EQ(TakeDiary(), "create show");
    node->SetActive(false);
    // The node is hidden before its first frame, so this frame brings no "first"; that entry waits
    // until the node is shown again.
    Frame();
    node->SetActive(true);
    Wait(0.1f);
    EXPECT_EQ(TakeDiary(), "hide show first");

    node->Destroy();
    // Destroy is carried out by the next Frame, so the reference holds until then.
    EXPECT_TRUE(node);
    Frame();
    EXPECT_FALSE(node);
    EXPECT_EQ(TakeDiary(), "hide destroy");

    Spawn();
    Quit();
    EXPECT_EQ(TakeDiary(), "create show pause quit hide destroy");
}

TEST_F(SceneTest, AnOwnerMayEndItselfFromAnyOfItsCallbacks) {
    const auto destroy = [](Node& node) { node.DestroyNow(); };
    const auto hide = [](Node& node) { node.SetActive(false); };
    // Each diary is as telling for what it lacks. A routine that survived would wake again at 1.0
    // s, within the 1.2 s waited. Hiding ends the routine but not the delayed calls, so "later
    // last" still follows, whereas destroying at "later" must also drop "last", due at the same
    // moment.
    const struct {
        std::string trigger;
        std::function<void(Node&)> mischief;
        std::string_view diary;
    } cases[] = {
        {"create", destroy, "create destroy"},
        {"show", destroy, "create show hide destroy"},
        {"first", destroy, "create show first hide destroy"},
        {"wake", destroy, "create show first wake hide destroy"},
        {"tick", destroy, "create show first wake tick hide destroy"},
        {"later", destroy, "create show first wake tick later hide destroy"},
        {"create", hide, "create later last"},
        {"wake", hide, "create show first wake hide later last"},
    };
    for (const auto& [trigger, mischief, expected] : cases) {
        Relaunch();
        // Cleared after the relaunch, since ending the previous run can still write entries.
        diary.clear();
        Diarist& diarist = Spawn(trigger, mischief);
        diarist.StartRoutine(diarist.Tick());
        diarist.After(0.7f, [&] { diarist.Note("later"); });
        diarist.After(0.7f, [&] { diarist.Note("last"); });
        Wait(1.2f);
        EXPECT_EQ(diary, expected) << trigger;
    }
}

TEST_F(SceneTest, GameTimeStandsStillAtScaleZeroAndNamedCallsCanBeCancelled) {
    Diarist& diarist = Spawn();
    Frame();
    diary.clear();
    RoutineHandle ticking = diarist.StartRoutine(diarist.Tick());
    diarist.After("kept", 0.6f, [&] { diarist.Note("kept"); });
    diarist.After("dropped", 0.6f, [&] { diarist.Note("dropped"); });
    diarist.CancelDelayed("dropped");

    Time::SetScale(0);
    // Wait passes unscaled time: after these two seconds the 0.5 s nap and the 0.6 s call are as
    // far off as before. Once the scale is 1 again, 0.6 s brings "wake tick" and then "kept".
    Wait(2);
    EXPECT_EQ(diary, "");
    Time::SetScale(1);
    Wait(0.6f);
    ticking.Stop();
    Wait(1);
    EXPECT_EQ(diary, "wake tick kept");
}

TEST_F(SceneTest, AnEventSurvivesWhatItsListenersDo) {
    auto event = std::make_unique<Event<>>();
    Diarist &first = Spawn(), &destroyed = Spawn(), &unsubscribed = Spawn(), &last = Spawn();
    event->Subscribe(first, [&] {
        destroyed.GetNode().DestroyNow();
        event->Unsubscribe(unsubscribed);
        event->Subscribe(first, [&] { first.Note("newcomer"); });
        // The event is destroyed while its own Raise is still running, yet "last" must be called.
        // The newcomer must not be, as it subscribed during this raise.
        event.reset();
    });
    // Written through first, because a wrongly called listener could not report through its own
    // destroyed node.
    event->Subscribe(destroyed, [&] { first.Note("destroyed"); });
    event->Subscribe(unsubscribed, [&] { first.Note("unsubscribed"); });
    event->Subscribe(last, [&] { last.Note("last"); });
    diary.clear();
    event->Raise();
    EXPECT_EQ(diary, "hide destroy last");
}

TEST_F(SceneTest, ASearchFindsActiveComponentsOfDerivedTypes) {
    struct Heir : Diarist {
        using Diarist::Diarist;
    };
    EXPECT_EQ(Scene::Find<Diarist>(), nullptr);
    Node& parent = Scene::Root().AddChild();
    Diarist* heir = &parent.AddChild().Add<Heir>(diary);
    EXPECT_EQ(Scene::Find<Diarist>(), heir);
    parent.SetActive(false);
    EXPECT_EQ(Scene::Find<Diarist>(), nullptr);
}

TEST_F(SceneTest, NothingOutlivesARun) {
    static PerRun<int> counter{3};
    const Ref<Node> node = Scene::Root().AddChild();
    ++*counter;
    Relaunch();
    // Even with a new child in the new run, the old reference must stay empty.
    Scene::Root().AddChild();
    EXPECT_FALSE(node);
    EXPECT_EQ(*counter, 3);
}

TEST_F(SceneTest, ARectangleFollowsItsAnchorsAndKeepsItsPlaceUnderANewParent) {
    Node& parent = Scene::Root().AddChild();
    Node& bar = parent.AddChild();
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetSizeDelta({-20, 30});
    parent.SetSizeDelta({200, 100});
    // The parent spans x -100 to 100 and y -50 to 50. Anchored along its top edge, the bar is 200
    // - 20 = 180 wide and 0 + 30 = 30 high, and its pivot hangs it down from y = 50 to 20.
    const Rect expected{{-90, 20}, {90, 50}};
    EXPECT_EQ(bar.WorldRect(), expected);

    Node& other = Scene::Root().AddChild();
    other.SetPosition({40, 8, 0});
    other.SetLocalScale(2);
    // The local values must change to keep the world rectangle: the world's x = 0 lies at (0 - 40)
    // / 2 = -20 in the new parent's space.
    bar.SetParent(other);
    EXPECT_EQ(bar.WorldRect(), expected);
}

}  // namespace
}  // namespace orvandel
