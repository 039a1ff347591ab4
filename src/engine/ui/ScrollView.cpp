#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Screen.h"

namespace orvandel {
namespace {

constexpr float kSpeedKeptAfterASecond = 0.135f;
constexpr float kSlowestSpeed = 12;
constexpr float kNotchDistance = 180;
/// How much of a finger's first step beyond an end the content follows.
constexpr float kGive = 0.55f;
// Rates a second at which a difference dies away.
constexpr float kSpringRate = 16, kGlideRate = 18, kSpeedTrackingRate = 20;
/// Less than this is too little to see.
constexpr float kHair = 0.25f;

/// How far beyond an end a pull takes the content: never further than the view is long.
float Stretch(float pull, float viewLength) { return pull * kGive / (1 + std::abs(pull) * kGive / viewLength); }

float PullFor(float stretch, float viewLength) {
    return stretch / kGive / std::max(1 - std::abs(stretch) / viewLength, 0.01f);
}

}  // namespace

/// Where the view stands over the content, measured between their bottom left corners.
struct ScrollView::Travel {
    Vec2 offset{0};
    /// How much larger the content is than the view.
    Vec2 slack{0};

    // Content that is smaller than the view has one place only: the top left.
    Vec2 Lowest() const { return {0, std::min(slack.y, 0.0f)}; }
    Vec2 Highest() const { return {std::max(slack.x, 0.0f), slack.y}; }
    float Clamp(int axis, float value) const { return glm::clamp(value, Lowest()[axis], Highest()[axis]); }
    float Overshoot(int axis) const { return offset[axis] - Clamp(axis, offset[axis]); }
    Vec2 Normalized() const {
        return {slack.x > 0 ? Clamp01(offset.x / slack.x) : 0, slack.y > 0 ? Clamp01(offset.y / slack.y) : 1};
    }
};

// Local values only, so that it also works while a popup around the view is scaled to nothing.
ScrollView::Travel ScrollView::Measure() const {
    if (!content) return {};
    Rect bounds = content->LocalRect();
    for (const Node* node = content.Get(); node && node != &GetNode(); node = node->Parent()) {
        const Vec2 scale = node->LocalScale(), position = node->LocalPosition();
        bounds = {bounds.min * scale + position, bounds.max * scale + position};
    }
    const Rect view = GetNode().LocalRect();
    return {view.min - bounds.min, bounds.Size() - view.Size()};
}

void ScrollView::Shift(int axis, float distance) {
    Vec2 position = content->AnchoredPosition();
    position[axis] -= distance;
    content->SetAnchoredPosition(position);
}

Vec2 ScrollView::NormalizedPosition() const {
    Layout::Update();
    return Measure().Normalized();
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    for (int axis : {0, 1})
        if (Scrolls(axis)) SetPosition(axis, position[axis]);
}

void ScrollView::SetHorizontalPosition(float position) { SetPosition(0, position); }

void ScrollView::SetVerticalPosition(float position) { SetPosition(1, position); }

void ScrollView::SetPosition(int axis, float position) {
    if (!content || !std::isfinite(position)) return;
    Layout::Update();
    const Travel travel = Measure();
    Shift(axis, glm::mix(travel.Lowest()[axis], travel.Highest()[axis], Clamp01(position)) - travel.offset[axis]);
    velocity[axis] = glide[axis] = 0;
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    if (dragging || !IsShown()) return;
    dragging = true;
    finger = event.id;
    fingerPosition = event.position;
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging || event.id != finger || !content) return;
    const Vec2 pixelsPerUnit = Vec2(GetNode().WorldScale()) * Screen::Scale();
    const Vec2 step = event.position - std::exchange(fingerPosition, event.position);
    const Travel travel = Measure();
    for (int axis : {0, 1}) {
        if (!Scrolls(axis) || step[axis] == 0 || pixelsPerUnit[axis] == 0) continue;
        const float length = std::max(GetNode().Size()[axis], 1.0f);
        const float pulledTo = travel.Clamp(axis, travel.offset[axis]) + PullFor(travel.Overshoot(axis), length) -
                               step[axis] / pixelsPerUnit[axis];
        const float inside = travel.Clamp(axis, pulledTo);
        Shift(axis, inside + (elastic ? Stretch(pulledTo - inside, length) : 0) - travel.offset[axis]);
    }
}

void ScrollView::OnDragEnd(const PointerEvent& event) {
    if (event.id == finger) dragging = false;
}

bool ScrollView::OnWheel(float notches) {
    if (!vertical || Measure().slack.y <= 0) return false;
    velocity.y = 0;
    if (!dragging) glide.y += notches * kNotchDistance;
    return true;
}

void ScrollView::OnFirstFrame() {
    Layout::Update();
    const Travel travel = Measure();
    for (int axis : {0, 1})
        if (content && Scrolls(axis)) Shift(axis, -travel.Overshoot(axis));
    lastOffset = Measure().offset;
    lastSlack = travel.slack;
}

void ScrollView::OnFrame() {
    // A drag that another view passed on loses its end when that view is destroyed.
    dragging = dragging && Input::IsDown(finger);
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0) return;

    const Travel before = Measure();
    for (int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        const bool resized = std::abs(before.slack[axis] - lastSlack[axis]) > kHair;
        if (dragging) {
            const float speed = inertia ? (before.offset[axis] - lastOffset[axis]) / seconds : 0;
            if (!resized) velocity[axis] = glm::mix(speed, velocity[axis], std::exp(-kSpeedTrackingRate * seconds));
        } else if (resized && velocity[axis] == 0) {
            Shift(axis, -before.Overshoot(axis));
        } else {
            Coast(axis, before, seconds);
        }
    }

    const Travel after = Measure();
    lastSlack = after.slack;
    if (glm::distance(std::exchange(lastOffset, after.offset), after.offset) > 1e-3f)
        onValueChanged.Raise(after.Normalized());
}

void ScrollView::Coast(int axis, const Travel& travel, float seconds) {
    float& speed = velocity[axis];
    const float offset = travel.offset[axis], overshoot = travel.Overshoot(axis);
    if (elastic && glide[axis] == 0 && std::abs(overshoot) > kHair) {
        // A critically damped spring, solved exactly so that a long frame cannot make it swing.
        const float decay = std::exp(-kSpringRate * seconds), drift = (speed + kSpringRate * overshoot) * seconds;
        speed = (speed - kSpringRate * drift) * decay;
        return Shift(axis, (overshoot + drift) * decay - overshoot);
    }

    speed *= std::pow(kSpeedKeptAfterASecond, seconds);
    if (!inertia || std::abs(speed) < kSlowestSpeed) speed = 0;
    const float glided = glide[axis] * (std::abs(glide[axis]) < kHair ? 1 : 1 - std::exp(-kGlideRate * seconds));
    glide[axis] -= glided;
    const float wanted = offset + speed * seconds + glided, inside = travel.Clamp(axis, wanted);
    const bool overruns = elastic && speed != 0;
    if (wanted != inside && !overruns) speed = glide[axis] = 0;
    if (const float distance = (overruns ? wanted : inside) - offset; std::abs(distance) > 1e-2f) Shift(axis, distance);
}

void ScrollView::OnHide() {
    dragging = false;
    StopMovement();
}

}  // namespace orvandel
