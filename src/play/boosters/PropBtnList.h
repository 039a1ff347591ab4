#pragma once

#include "play/boosters/BasePropBtn.h"

namespace orvandel {

/// One row of booster buttons, with the combo meter between them. A row holds only some of the five.
class PropBtnList final : public Component {
public:
    /// Shows each button's stock.
    void RefreshProp();

    Ref<PropBtnTip> btnTip;
    Ref<PropBtnTipNew> btnTipNew;
    Ref<PropBtnFreeze> btnFreeze;
    Ref<PropBtnRecall> btnRecall;
    Ref<PropBtnWind> propBtnWind;
    Ref<Image> comboProgress, comboFreeze;
    Ref<Text> comboText;

private:
    void OnCreate() override;
};

}  // namespace orvandel
