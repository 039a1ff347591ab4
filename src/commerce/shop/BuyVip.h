#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace orvandel {

class Button;
class Image;
class Text;

/// Describes the weekly membership and offers it.
class BuyVip final : public Component {
public:
    void OnBuyClick();

    Ref<Button> close, buyButton, termsOfUse, privacyPolicy;
    /// Is scaled to fill the screen's height.
    Ref<Node> content;
    Ref<Text> text;
    /// Lights, of which neighbours blink in turn.
    std::vector<Ref<Image>> images;

private:
    void OnCreate() override;
    /// The window may change its shape.
    void OnFrame() override { FixContent(); }
    void LightAnim();
    void FixContent();
};

void BuildBuyVip(Node& root);

}  // namespace orvandel
