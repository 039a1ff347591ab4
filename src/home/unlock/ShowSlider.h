#pragma once

#include "engine/scene/Component.h"

namespace orvandel {

class Image;
class Text;

/// What the screens with a bar of the unlock progress share.
namespace UnlockBar {

/// The fill at which the bar was last seen, kept between runs. A full bar counts as an empty one.
float LastValues();
void SetLastValues(float fill);
void ShowPercent(Text& text, const Image& bar);

}  // namespace UnlockBar

/// Fills the unlock bar to its end, as the prelude to new models.
class ShowSlider final : public Component {
public:
    /// `action` runs when the bar is full, and then the screen closes.
    void MoveSlider(Callback<> action);

    Ref<Text> progress;
    Ref<Image> progressSlider;

private:
    void OnFrame() override { UnlockBar::ShowPercent(*progress, *progressSlider); }
    Routine Fill(Callback<> action);
};

void BuildShowSlider(Node& root);

}  // namespace orvandel
