/*
 * Opens and closes popups described by templates, and keeps one dimming cover beneath them. Open
 * builds a hidden node and lists it in structs; ShowStruct wakes and animates it, at once or, for
 * a stackable popup, when its turn comes. Close works by name: it marks the node as closing and
 * plays the leaving animation, after which FinishClosing runs the callbacks, shows the next
 * stacked popup and destroys the node. The family lists decide where the cover goes next, and
 * willDestroyPopList keeps a closing popup from being found again.
 */
#include "core/popups/BasePopUpManager.h"

#include <algorithm>

#include "core/popups/ToastManager.h"
#include "engine/base/Log.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

namespace orvandel {
namespace {

constexpr float kQuickSeconds = 0.2f;
constexpr float kFadeInSeconds = 0.5f;
constexpr float kCardInSeconds = 0.35f;
constexpr float kLeaveSeconds = 0.15f;

/// Asked each time, because the window can change its shape.
float HalfScreenH() { return Screen::CanvasSize().y / 2; }

// Moves and scalings run on the node, fades on its CanvasGroup, so both targets need clearing. An
// opening animation left running would work against the closing one.
void StopAnimations(Node& popup) {
    Tween::KillAll(popup);
    Tween::KillAll(popup.GetOrAdd<CanvasGroup>());
}

void FadeIn(Node& popup, float seconds) {
    auto& group = popup.GetOrAdd<CanvasGroup>();
    group.alpha = 0;
    Tween::Fade(group, 1, seconds).InRealTime();
}

void Grow(Node& popup, float from, float seconds) {
    popup.SetLocalScale({from, from, 1});
    Tween::Scale(popup, 1.0f, seconds).InRealTime();
}

/// Outlines go first, since they would show through their letters as these fade.
void ViewTextFade(const Node& popup, float fadeTime) {
    for (Text* text : popup.GetAllInChildren<Text>())
        Tween::Number(*text, text->outlineColor.a, 0, fadeTime / 2, [text](float a) { text->outlineColor.a = a; });
}

}  // namespace

// Remembers the alpha set on the cover and starts it clear; ShowCover later fades back up to the
// remembered value.
void BasePopUpManager::OnCreate() { coverOriginAlpha = std::exchange(cover->color.a, 0); }

void BasePopUpManager::ShowToast(std::string_view toastStr, bool isTranslation) {
    auto& toastManager = GetNode().GetOrAdd<ToastManager>();
    isTranslation ? toastManager.ShowToast(toastStr) : toastManager.ShowToastNotTranslation(toastStr);
}

std::vector<std::string> BasePopUpManager::ListedPopupNames() const {
    std::vector<std::string> names;
    for (const Ref<Node>& popup : currentPopList) names.push_back(popup->name);
    return names;
}

// Scale and ScaleAndMove share one family. The cover passes only between popups of the same
// family, and Fade popups have none.
std::vector<Ref<Node>>* BasePopUpManager::FamilyOf(PopShowType showType) {
    if (showType == PopShowType::Fade) return nullptr;
    return showType == PopShowType::Card ? &currentCardPopList : &currentScalePopList;
}

Node* BasePopUpManager::Open(const PopupTemplate& view, PopCallback callback, Vec3 bornPos, Vec3 targetPos) {
    if (!view.build) {
        Log::Error("没找到预置体！请检测有没有拖拽预置体赋值！");
        return nullptr;
    }
    // A second copy would wait for the first, whose closing takes the entries of both away.
    const auto isCopy = [&](const PopListStruct& entry) { return entry.popView && entry.popView->name == view.name; };
    if (view.isStack && std::ranges::any_of(structs, isCopy)) return nullptr;

    Node& popup = CreatPopView(view);
    if (auto* family = FamilyOf(view.showType)) family->emplace_back(popup);
    AddPopToList({popup, view.showType, view.isStack, std::move(callback), bornPos, targetPos});
    return &popup;
}

Node& BasePopUpManager::CreatPopView(const PopupTemplate& view) {
    // Built hidden, so that its components wake once, whole, when it is shown.
    Node& popup = popCanvas->AddChild(std::string(view.name));
    popup.SetActive(false);
    popup.SetAnchors({0, 0}, {1, 1});
    view.build(popup);
    currentPopList.emplace_back(popup);
    return popup;
}

void BasePopUpManager::AddPopToList(const PopListStruct& entry) {
    // Worked out before the entry is added, since a stackable entry would otherwise count itself
    // and wait forever.
    const bool waits = entry.isStack && !StackPopList().empty();
    structs.push_back(entry);
    if (!waits) ShowStruct(entry);
}

// Takes a copy, because waking the popup can run code that changes structs.
void BasePopUpManager::ShowStruct(PopListStruct entry) {
    entry.popView->SetActive(true);
    // It may have closed itself on waking.
    if (!entry.popView || IsClosing(entry.popView)) return;
    Node& popup = *entry.popView;
    switch (entry.showType) {
        case PopShowType::Fade: ShowFadeAnim(popup); break;
        case PopShowType::Card: ShowCardAnim(popup); break;
        case PopShowType::Scale: ShowScaleAnim(popup); break;
        case PopShowType::ScaleAndMove: ShowScaleAndMoveAnim(popup, entry.startPos, entry.targetPos); break;
    }
    ShowPopAction->Raise(popup.name);
}

void BasePopUpManager::ShowFadeAnim(Node& popup) { FadeIn(popup, kFadeInSeconds); }

void BasePopUpManager::ShowCardAnim(Node& popup) {
    ShowCover(popup, kQuickSeconds);
    const Vec3 rest = popup.LocalPosition();
    // Starts above the screen: a popup 800 high on a canvas 2000 high begins at y 400 + 1000 =
    // 1400 and slides down to its resting place.
    popup.SetLocalPosition({0, popup.Size().y / 2 + HalfScreenH(), 0});
    Tween::LocalMove(popup, rest, kCardInSeconds).Eased(Ease::OutCubic).InRealTime();
}

void BasePopUpManager::ShowScaleAnim(Node& popup) {
    Grow(popup, 0.3f, kQuickSeconds);
    FadeIn(popup, kQuickSeconds);
    ShowCover(popup, kQuickSeconds);
}

void BasePopUpManager::ShowScaleAndMoveAnim(Node& popup, Vec3 startPos, Vec3 targetPos) {
    Grow(popup, 0.1f, aniTime);
    popup.SetLocalPosition(startPos);
    Tween::LocalMove(popup, targetPos, aniTime).InRealTime();
    FadeIn(popup, kQuickSeconds);
    // Makes the dimming start from clear even when another popup had already raised the cover.
    cover->color.a = 0;
    ShowCover(popup, aniTime);
}

bool BasePopUpManager::IsClosing(const Ref<Node>& popup) const {
    return std::ranges::count(willDestroyPopList, popup) > 0;
}

Node* BasePopUpManager::FindPopObj(std::string_view name) const {
    for (const Ref<Node>& popup : currentPopList)
        if (popup && popup->name == name && !IsClosing(popup)) return popup.Get();
    return nullptr;
}

void BasePopUpManager::Close(const PopupTemplate& view, bool noCover) {
    Node* popup = FindPopObj(view.name);
    if (!popup) return;
    // Marked first, so that a further Close of this name no longer finds the node, and ShowStruct
    // notices a popup that closed while waking.
    willDestroyPopList.emplace_back(popup);
    StopAnimations(*popup);
    // A second tap on a button that is fading would claim or charge again.
    popup->GetOrAdd<CanvasGroup>().interactable = false;

    if (auto* family = FamilyOf(view.showType)) {
        // Taken out before the cover is passed on, so that the back of the family is the popup
        // beneath. A Fade popup skips this and stays listed until FinishClosing.
        std::erase(currentPopList, popup);
        std::erase(*family, popup);
        if (!noCover) PassCoverOn(*family);
    }
    const Tween leave = view.showType == PopShowType::Card ? CloseCard(*popup) : CloseFade(*popup);
    leave.InRealTime().OnComplete(*popup, [this, popup] { FinishClosing(*popup); });
}

Tween BasePopUpManager::CloseCard(Node& popup) {
    return Tween::LocalMove(popup, {0, HalfScreenH() + popup.Size().y, 0}, kLeaveSeconds);
}

Tween BasePopUpManager::CloseFade(Node& popup) {
    // Outlines are gone after 0.1 s, half of the 0.2 s that the whole popup takes to fade.
    ViewTextFade(popup, kQuickSeconds);
    return Tween::Fade(popup.GetOrAdd<CanvasGroup>(), 0, kQuickSeconds);
}

void BasePopUpManager::FinishClosing(Node& popup) {
    popup.SetActive(false);
    std::erase(currentPopList, &popup);
    // Runs before the node is destroyed, because it receives the node's name by reference and
    // compares it with the listed popups.
    ClosePopFormList(popup.name);
    std::erase(willDestroyPopList, &popup);
    popup.Destroy();
}

void BasePopUpManager::ClosePopFormList(const std::string& name) {
    // Over a copy, because a callback may open further popups.
    for (const PopListStruct& entry : std::vector(structs)) {
        if (!entry.popView || entry.popView->name != name) continue;
        // The entry is still listed while its callback runs. A stackable popup opened by the
        // callback of another stackable one therefore waits, and is shown below once this entry is
        // gone.
        entry.closeCallback(name);
        ClosePopAction->Raise(name);
        std::erase_if(structs, [&](const PopListStruct& listed) { return listed.popView == entry.popView; });
    }
    // The newest waiting popup comes first: if B and then C were opened while A was showing,
    // closing A shows C, and closing C shows B.
    if (const std::vector<PopListStruct> stacked = StackPopList(); !stacked.empty()) ShowStruct(stacked.front());
    ShowPopAction->Raise(name);
}

/// Newest first.
std::vector<BasePopUpManager::PopListStruct> BasePopUpManager::StackPopList() const {
    std::vector<PopListStruct> stacked;
    std::copy_if(structs.rbegin(), structs.rend(), std::back_inserter(stacked),
                 [](const PopListStruct& entry) { return entry.isStack && entry.popView; });
    return stacked;
}

void BasePopUpManager::ShowCover(Node& popup, float seconds) {
    // A fade-out that is still running would hide the cover from under this popup.
    Tween::KillAll(*cover);
    cover->GetNode().SetActive(true);
    Tween::Fade(*cover, coverOriginAlpha, seconds).InRealTime();
    PutCoverBeneath(popup);
}

void BasePopUpManager::PutCoverBeneath(Node& popup) {
    Node& dimmer = cover->GetNode();
    // Moving the cover to the end first keeps its own removal from shifting the popup's index.
    // From cover, A, B it becomes A, B, cover; B now has index 1, and the cover put there gives A,
    // cover, B. Setting index 2 directly would have put it over B.
    dimmer.MoveToFront();
    dimmer.SetSiblingIndex(popup.SiblingIndex());
}

void BasePopUpManager::PassCoverOn(const std::vector<Ref<Node>>& family) {
    // The back of the list is the popup opened last in this family. Without one, the cover fades
    // out and its node is switched off only at the end of the fade.
    if (!family.empty() && family.back()) return PutCoverBeneath(*family.back());
    Tween::KillAll(*cover);
    Tween::Fade(*cover, 0, kLeaveSeconds).InRealTime().OnComplete(*this, [this] { cover->GetNode().SetActive(false); });
}

}  // namespace orvandel
