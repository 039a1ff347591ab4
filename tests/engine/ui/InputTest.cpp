/*
 * Drives pointers, keys and typed text through the harness and checks what buttons, text fields
 * and immediate controls make of them. The pointer tests put Recorders on boxes; these append
 * letters to a string of the test, so one comparison checks both which events came and in what
 * order. The text field tests start with the field already focused and follow its text, its label
 * and the edits it reports as ended.
 */
#include "engine/ui/Input.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace orvandel {
namespace {

/// Notes its events by letter: Press, Release, Click, X for cancel, and Begin, Drag, End.
struct Recorder final : PointerHandler {
    Recorder(std::string& notes, bool presses, bool drags) : notes(notes), presses(presses), drags(drags) {}

    bool HandlesPresses() const override { return presses; }
    bool HandlesDrags() const override { return drags; }
    void OnPress(const PointerEvent&) override { Note('P'); }
    void OnRelease(const PointerEvent&) override { Note('R'); }
    void OnClick(const PointerEvent&) override { Note('C'); }
    void OnCancel(const PointerEvent&) override { Note('X'); }
    void OnDragBegin(const PointerEvent&) override { Note('B'); }
    void OnDrag(const PointerEvent&) override { Note('D'); }
    void OnDragEnd(const PointerEvent&) override { Note('E'); }

    void Note(char letter) {
        notes += letter;
        // The letter is noted before the reaction, which may destroy this node and the recorder
        // with it, so nothing may follow that uses a member. While trigger is 0 no letter matches
        // and the empty reaction is not called.
        if (letter == trigger) reaction(GetNode());
    }

    // Belongs to the test, so the record outlives a recorder destroyed in mid gesture.
    std::string& notes;
    bool presses, drags;
    char trigger = 0;
    std::function<void(Node&)> reaction;
};

class PointerTest : public CanvasTest {
protected:
    // The target is in pixels, so callers convert it with At(). Clearing first lets one test
    // compare several gestures.
    std::string NotesOfDrag(Vec2 to) {
        notes.clear();
        Drag(At(0, 0), to, 1);
        return notes;
    }

    std::string notes;
};

TEST_F(PointerTest, ALiftedFingerReleasesThenClicksThenEndsItsDrag) {
    Box(*canvas, {200, 200}).Add<Recorder>(notes, true, true);
    // The box reaches 100 units from its centre. A move of 10 is too short to be a drag, 50 drags
    // but lifts inside and still clicks, and 150 lifts outside, so the C is missing.
    EXPECT_EQ(NotesOfDrag(At(10, 0)), "PRC");
    EXPECT_EQ(NotesOfDrag(At(50, 0)), "PBDRCE");
    EXPECT_EQ(NotesOfDrag(At(150, 0)), "PBDRE");
}

TEST_F(PointerTest, ADragThatGoesToAnotherNodeTakesAwayTheClick) {
    Node& list = Box(*canvas, {600, 600});
    Box(list, {200, 200}).Add<Recorder>(notes, true, false);
    EXPECT_EQ(NotesOfDrag(At(50, 0)), "PRC");
    // Both recorders write to the same string. The inner box gets its R before the list gets B,
    // because the press is taken away when the drag goes to another node, and no C follows.
    list.Add<Recorder>(notes, false, true);
    EXPECT_EQ(NotesOfDrag(At(50, 0)), "PRBDE");
}

TEST_F(PointerTest, AHandlerMayVanishInMidGesture) {
    const auto destroy = [](Node& node) { node.DestroyNow(); };
    const auto hide = [](Node& node) { node.SetActive(false); };
    const auto cancel = [](Node&) { Input::CancelPointers(); };
    // A destroyed node hears nothing more. A hidden or cancelled one is still told: X if its press
    // was open, then E if its drag had begun. Hiding on R comes after the press has ended, so
    // there is no X, but the click is lost and only E follows.
    const struct {
        char trigger;
        void (*reaction)(Node&);
        std::string_view notes;
    } cases[] = {
        {'P', destroy, "P"},  {'B', destroy, "PB"}, {'R', destroy, "PBDR"}, {'P', hide, "PX"},
        {'D', hide, "PBDXE"}, {'R', hide, "PBDRE"}, {'P', cancel, "PX"},    {'B', cancel, "PBXE"},
    };
    for (const auto& test : cases) {
        auto& recorder = Box(*canvas, {200, 200}).Add<Recorder>(notes, true, true);
        recorder.trigger = test.trigger;
        recorder.reaction = test.reaction;
        EXPECT_EQ(NotesOfDrag(At(50, 0)), test.notes);
        // Hidden and cancelled boxes still exist here and must not be left for the next case.
        canvas->DestroyChildren();
        Frame();
    }
}

TEST_F(PointerTest, FingersAreApartAndAPauseCancelsThem) {
    std::string other;
    Box(*canvas, {200, 200}).Add<Recorder>(notes, true, true);
    Box(*canvas, {200, 200}, {300, 0}).Add<Recorder>(other, true, true);
    Press(At(0, 0), 0);
    Press(At(300, 0), 1);
    Move(At(50, 0), 0);
    Release(1);
    // Finger 1 is already up, so the pause touches only finger 0, whose drag ends with X and E.
    // Its release after the resume adds nothing.
    Pause();
    Resume();
    Release(0);
    EXPECT_EQ(notes, "PBDXE");
    EXPECT_EQ(other, "PRC");
}

TEST_F(PointerTest, APressReachesWhatIsSeenInFront) {
    Node& back = Box(*canvas, {1000, 1000});
    back.Add<Button>();
    Node& holder = Box(*canvas, {200, 1000});
    Node& bar = Box(holder, {400, 20});
    bar.Add<Button>();
    // Turned and doubled, the bar is 800 by 40 along the diagonal. The point (250, 250) is about
    // 354 from the centre, within the bar's half length of 400. It is outside the holder's half
    // width of 100, which matters only once the holder has a Mask. The zero z scale leaves the
    // transform without an inverse in three dimensions, yet the bar must still be hit.
    bar.SetLocalEuler({0, 0, 45});
    bar.SetLocalScale({2, 2, 0});
    Box(bar, {50, 50}).Add<Image>().blocksPointer = true;
    EXPECT_EQ(Input::PressTarget(At(250, 250)), &bar);
    EXPECT_EQ(Input::PressTarget(At(250, 0)), &back);
    // This point is about 42 off the bar's axis, beyond its half height of 20 but within the
    // child's 50. The child has no handler of its own, so the press goes up to the bar.
    EXPECT_EQ(Input::PressTarget(At(-30, 30)), &bar) << "through its child";

    holder.Add<Mask>();
    EXPECT_EQ(Input::PressTarget(At(250, 250)), &back);
    holder.Add<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(Input::PressTarget(At(0, 0)), &back);

    Node& cover = Scene::Root().AddChild();
    cover.Add<Image>().blocksPointer = true;
    cover.Add<Canvas>(1);
    EXPECT_EQ(Input::PressTarget(At(0, 0)), &cover);
    // The order of the canvases alone now puts the cover behind the first canvas, although it is
    // still the later child of the root.
    cover.Get<Canvas>()->sortingOrder = -1;
    EXPECT_EQ(Input::PressTarget(At(0, 0)), &back);
}

TEST_F(PointerTest, AButtonClicksOnceAndOnlyWhenItWasOnThroughout) {
    auto& group = canvas->Add<CanvasGroup>();
    auto& button = Box(*canvas, {200, 200}).Add<Button>();
    button.onClick.Subscribe(button, [this] { notes += 'c'; });
    // With two fingers on the button, lifting one neither clicks nor ends the pressed state; the
    // last one to lift gives the single click.
    Press(At(0, 0), 0);
    Press(At(0, 0), 1);
    Release(1);
    EXPECT_EQ(button.GetState(), Button::State::Pressed);
    Release(0);
    EXPECT_EQ(notes, "c");

    // Hiding the button in mid press drops the press for good, so the release after it is shown
    // again is no click.
    Press(At(0, 0));
    button.GetNode().SetActive(false);
    button.GetNode().SetActive(true);
    EXPECT_EQ(button.GetState(), Button::State::Normal);
    Release();
    // The state at the press counts too: a button switched on under a resting finger does not
    // click when the finger lifts.
    button.SetInteractable(false);
    Press(At(0, 0));
    button.SetInteractable(true);
    Release();
    group.interactable = false;
    TapAt(At(0, 0));
    EXPECT_EQ(notes, "c");
}

TEST_F(PointerTest, EscapePressesTheFrontmostButtonThatAnswersItWhenAFingerCould) {
    const auto button = [&](Node& parent, Vec2 position, char letter) -> Button& {
        auto& made = Box(parent, {200, 200}, position).Add<Button>();
        made.answersEscape = true;
        made.onClick.Subscribe(made, [this, letter] { notes += letter; });
        return made;
    };
    // If the key were answered again in the second frame, the letter would appear twice.
    const auto escape = [this] {
        Input::PressKey(Key::Escape);
        Frame();
        Frame();
    };
    Button& back = button(*canvas, {-300, 0}, 'b');
    Node& dialog = Box(*canvas, {600, 600}, {300, 0});
    Button& front = button(dialog, {0, 0}, 'f');
    Box(*canvas, {200, 200}, {0, 400}).Add<Button>().onClick.Subscribe(*canvas, [this] { notes += 'x'; });
    // The dialog comes after the back button and so lies in front: the first escape notes f. With
    // the front button off the second notes nothing, and with the dialog hidden the third notes b.
    // The button that notes x does not answer the key and never gets in the way.
    escape();
    front.SetInteractable(false);
    escape();
    front.SetInteractable(true);
    dialog.SetActive(false);
    escape();

    dialog.SetActive(true);
    Node& sheet = Box(*canvas, {2000, 2000});
    sheet.Add<Image>().blocksPointer = true;
    escape();
    sheet.SetActive(false);
    back.answersEscape = front.answersEscape = false;
    escape();
    EXPECT_EQ(notes, "fb") << "an off or covered button takes the key from those behind it";
}

class InputFieldTest : public CanvasTest {
protected:
    // Ends with a tap on the field, so every test here begins with the field holding the keyboard.
    InputFieldTest() {
        Node& node = Box(*canvas, {400, 100});
        field = node.Add<InputField>();
        field->label = Box(node, {400, 100}).Add<Text>();
        field->placeholder = node.AddChild();
        field->onEndEdit.Subscribe(node, [this](const std::string& text) { ended.push_back(text); });
        TapAt(At(0, 0));
    }

    // All keys of one call arrive before a single frame, which must handle them in the given
    // order.
    void Keys(std::initializer_list<Key> keys) {
        for (Key key : keys) Input::PressKey(key);
        Frame();
    }
    const std::string& Shown() const { return field->label->GetText(); }

    Ref<InputField> field;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, EditsByCharactersWithinItsLimitAndFilter) {
    field->characterLimit = 5;
    field->filter = [](char32_t character) { return character != U'#'; };
    // The filter drops #, the control character and the invalid byte vanish, and the line break
    // becomes a space. That leaves "a日本 b", five characters, so c and d no longer fit.
    Type("a#日\x01\xFF本\nbcd");
    EXPECT_EQ(field->GetText(), "a日本 b");
    // Two steps left put the caret after 本. Backspace removes 本 and Delete the space, leaving
    // "a日b" with room for X and Y but not Z.
    Keys({Key::Left, Key::Left, Key::Backspace, Key::Delete});
    Type("XYZ");
    EXPECT_EQ(field->GetText(), "a日XYb");
    // The second Delete at the end of the text and the Backspace at its start must change nothing.
    Keys({Key::Delete, Key::Delete, Key::Home, Key::Backspace});
    EXPECT_EQ(Shown(), "a日XY");
}

TEST_F(InputFieldTest, ACompositionShowsButIsNoTextUntilCommitted) {
    Input::Compose("にほ");
    // During a composition Enter neither commits the text nor clears what is shown.
    Keys({Key::Enter});
    EXPECT_EQ(Shown(), "にほ");
    EXPECT_EQ(field->GetText(), "");
    EXPECT_FALSE(field->placeholder->IsActive());
    Type("日本");
    EXPECT_EQ(Shown(), "日本");
}

TEST_F(InputFieldTest, HoldsTheKeyboardUntilEnterAPressElsewhereOrHiding) {
    Type("one");
    // Escape ends the edit and reports "one", so "lost" reaches no field. Neither key shows up in
    // KeyWentDown, even though the field lets go of the keyboard in that same frame.
    Keys({Key::Space, Key::Escape});
    EXPECT_FALSE(Input::KeyWentDown(Key::Space) || Input::KeyWentDown(Key::Escape));
    Type("lost");
    TapAt(At(0, 0));
    Type("!");
    TapAt(At(0, 500));
    TapAt(At(0, 0));
    // Hiding frees the keyboard for the next key but adds no third entry to the ended edits.
    field->GetNode().SetActive(false);
    Keys({Key::Space});
    EXPECT_TRUE(Input::KeyWentDown(Key::Space));
    EXPECT_THAT(ended, testing::ElementsAre("one", "one!"));
}

TEST_F(InputFieldTest, ALongTextKeepsItsCaretInView) {
    Type("first of all a very long line that comes to an end");
    EXPECT_THAT(Shown(), testing::EndsWith("to an end"));
    EXPECT_LE(field->label->PreferredSize().x, 400);
    Keys({Key::Home});
    EXPECT_THAT(Shown(), testing::StartsWith("first of all"));
    EXPECT_LE(field->label->PreferredSize().x, 400);
    // One unit inside the field's right edge, so the caret lands behind the last visible character
    // and the typed bar follows exactly what was shown.
    TapAt(At(199, 0));
    const std::string shown = Shown();
    Type("|");
    EXPECT_THAT(field->GetText(), testing::StartsWith(shown + "|"));
}

using ImmediateGuiTest = CanvasTest;

struct DebugPanel final : Component {
    void OnFrame() override {
        clicks += ImmediateGui::Button({10, 10, 100, 40}, "Count");
        // The view keeps no position for the caller: the returned scroll has to be stored and
        // passed in again in the next frame.
        scroll = ImmediateGui::BeginScrollView({0, 460, 540, 500}, scroll, {0, 500, 540, 1200});
        ImmediateGui::TextArea({0, 500, 540, 1200}, "Log", 30);
        ImmediateGui::EndScrollView();
    }

    int clicks = 0;
    Vec2 scroll{0, 50};
};

TEST_F(ImmediateGuiTest, ControlsLastAsLongAsTheyAreCalled) {
    auto& panel = canvas->Add<DebugPanel>();
    // The controls exist only once OnFrame has run, so a frame must pass before Tap can find the
    // button.
    Frame();
    ASSERT_TRUE(Tap("Count"));
    // More frames go by to show that one tap makes the button return true only once.
    Wait(0.1f);
    EXPECT_EQ(panel.clicks, 1);
    EXPECT_TRUE(Shows("Log"));

    Press({100, 100});
    // The first move only starts the drag. The second adds its 100 to the initial scroll of 50,
    // which gives 150.
    Move({100, 150});
    Move({100, 250});
    EXPECT_NEAR(panel.scroll.y, 150, 0.1f);

    panel.SetEnabled(false);
    Frame();
    EXPECT_THAT(Texts(), testing::IsEmpty());
}

}  // namespace
}  // namespace orvandel
