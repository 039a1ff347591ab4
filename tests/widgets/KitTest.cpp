/*
 * Builds one dialog on a bare canvas and checks it through taps and measured rectangles. The kit
 * fills the form's references and calls its close handler. A frame has to run after building or
 * changing text, so that the layout is up to date when sizes are read.
 */
#include "widgets/Kit.h"

#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "harness/Harness.h"

namespace orvandel {
namespace {

struct Form : Component {
    void PressClose() { ++closes; }

    Ref<Button> sendBtn;
    Ref<Text> note;
    int closes = 0;
};

class KitTest : public testing::Test, public Harness {
protected:
    KitTest() {
        Launch();
        Node& canvas = Scene::Root().AddChild();
        canvas.Add<Canvas>();
        form = canvas.Add<Form>();
        // The member pointers supply the names used in the taps, so renaming a member renames its
        // button.
        dialog = Dialog({.title = "Retry", .onClose = Bind<&Form::PressClose>(*form)},
                        Paragraph("Retry", kDialogContentWidth).Into(form->note),
                        PushButton("Loading...", Tone::Go).As<&Form::sendBtn>(*form))
                     .AddTo(canvas);
        Frame();
    }

    Ref<Form> form;
    Ref<Node> dialog;
};

TEST_F(KitTest, ButtonsAreNamedAfterTheirFieldOrHandlerAndIgnoreFingersWhenOff) {
    EXPECT_TRUE(Tap("PressClose"));
    EXPECT_EQ(form->closes, 1);
    EXPECT_TRUE(Tap("sendBtn"));
    form->sendBtn->SetInteractable(false);
    EXPECT_FALSE(Tap("sendBtn"));
    EXPECT_TRUE(form->sendBtn->GetNode().GetInChildren<CanvasGroup>()->grey);
}

TEST_F(KitTest, ADialogGrowsWithItsText) {
    const float before = dialog->Size().y;
    form->note->SetText("one\ntwo\nthree\nfour");
    Frame();
    EXPECT_GT(dialog->Size().y, before + 3 * Theme::kBodyText);
    // World y grows upwards: the button's top must stay below the note's bottom.
    EXPECT_LT(form->sendBtn->GetNode().WorldRect().max.y, form->note->GetNode().WorldRect().min.y);
}

}  // namespace
}  // namespace orvandel
