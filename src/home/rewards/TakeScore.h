#pragma once

#include <vector>

#include "engine/scene/PerRun.h"
#include "home/level_end/PopupScreen.h"

namespace orvandel {

class Button;
class Image;

/// Asks for a rating of one to five stars. Five lead to the game's page in the store.
class TakeScore final : public PopupScreen {
public:
    static constexpr int kStars = 5;
    /// Runs once, when the popup has gone.
    static inline PerRun<Callback<>> OnCloseAction;

    void ShowPigAtEnd(bool showPig) { isShopPig = showPig; }

    /// From left to right: the buttons, each with the image of an empty star, and the filled stars over them.
    std::vector<Ref<Button>> starButtons;
    std::vector<Ref<Image>> starImages;
    Ref<Button> closeButton, submitButton;
    /// The piggy-bank animation follows this popup.
    bool isShopPig = true;

private:
    void OnCreate() override;
    void OnClosed() override;
    void Choose(int index);
    void Submit();
    void Decline();
    void AllowSubmit(bool allow);
    void ReportRating(std::string_view eventName) const;

    int selectIndex = 0;
};

void BuildTakeScore(Node& root);

}  // namespace orvandel
