#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace orvandel {

class Image;
class Tween;

/// Receives the name of the popup that has finished closing.
using PopCallback = Callback<const std::string&>;

/// How a popup enters and leaves. All but `Fade` stand on the shared dimming cover.
enum class PopShowType { Fade, Card, Scale, ScaleAndMove };

/// A row of the popup table.
struct PopupTemplate {
    std::string_view name;
    PopShowType showType;
    /// Gets a root that fills the screen and lets fingers through, so a `Fade` popup brings its own backdrop.
    void (*build)(Node& root);
    /// Waits while another stacked popup is listed.
    bool isStack = false;
};

/// Creates, lists, animates, queues and closes popups, on real time. Popups are told apart by their template's name.
class BasePopUpManager : public Component {
public:
    /// Raised when a popup is shown, and again at the very end of its closing.
    static inline StaticEvent<const std::string&> ShowPopAction;
    /// Raised right after a popup's close callback.
    static inline StaticEvent<const std::string&> ClosePopAction;

    /// With `isTranslation`, the message is a term to translate.
    void ShowToast(std::string_view toastStr, bool isTranslation = true);

    /// Gives the new copy, even one that has to wait; null when none was made.
    Node* Open(const PopupTemplate& view, PopCallback callback = {}, Vec3 bornPos = {}, Vec3 targetPos = {});
    /// Closes the oldest copy that is not closing yet. `noCover` leaves the cover for the popup that follows.
    void Close(const PopupTemplate& view, bool noCover = false);

    Ref<Image> cover;
    Ref<Node> popCanvas;
    /// How long a `ScaleAndMove` popup takes to arrive.
    float aniTime = 0.5f;

    /// Any popup at all, a `Fade` popup that is still fading out included. No home offer opens meanwhile.
    bool HasListedPopup() const { return !currentPopList.empty(); }
    /// A `Scale` or `ScaleAndMove` popup that is not closing. The level stands still meanwhile.
    bool HasScalePopup() const { return !currentScalePopList.empty(); }
    /// The popup opened last among those listed; null when there is none.
    Node* NewestPopup() const { return currentPopList.empty() ? nullptr : currentPopList.back().Get(); }
    /// Oldest first.
    std::vector<std::string> ListedPopupNames() const;

protected:
    void OnCreate() override;

    /// Opens a popup and gives its screen component for the opener to set up.
    template <class Screen>
    Screen* OpenAs(const PopupTemplate& view) {
        const Node* popup = Open(view);
        return popup ? popup->GetInChildren<Screen>() : nullptr;
    }

private:
    struct PopListStruct {
        Ref<Node> popView;
        PopShowType showType;
        bool isStack;
        PopCallback closeCallback;
        Vec3 startPos, targetPos;
    };

    Node& CreatPopView(const PopupTemplate& view);
    std::vector<Ref<Node>>* FamilyOf(PopShowType showType);
    void AddPopToList(const PopListStruct& entry);
    void ShowStruct(PopListStruct entry);
    void ShowFadeAnim(Node& popup);
    void ShowCardAnim(Node& popup);
    void ShowScaleAnim(Node& popup);
    void ShowScaleAndMoveAnim(Node& popup, Vec3 startPos, Vec3 targetPos);

    Node* FindPopObj(std::string_view name) const;
    bool IsClosing(const Ref<Node>& popup) const;
    Tween CloseCard(Node& popup);
    Tween CloseFade(Node& popup);
    void FinishClosing(Node& popup);
    void ClosePopFormList(const std::string& name);
    std::vector<PopListStruct> StackPopList() const;

    void ShowCover(Node& popup, float seconds);
    void PutCoverBeneath(Node& popup);
    void PassCoverOn(const std::vector<Ref<Node>>& family);

    /// Oldest first. A closing popup leaves them at once, except that a `Fade` popup stays until it has faded.
    std::vector<Ref<Node>> currentPopList;
    std::vector<Ref<Node>> currentCardPopList;
    /// `Scale` and `ScaleAndMove` popups.
    std::vector<Ref<Node>> currentScalePopList;
    std::vector<Ref<Node>> willDestroyPopList;

    float coverOriginAlpha = 0;
    /// One for each popup that is shown or waiting, in the order of opening.
    std::vector<PopListStruct> structs;
};

}  // namespace orvandel
