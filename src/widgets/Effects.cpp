#include "widgets/Effects.h"

#include "engine/render/Particles.h"
#include "engine/scene/Time.h"

namespace orvandel {
namespace {

/// Poses its node each frame, from the time for which it has been shown.
class IdleMotion final : public Component {
public:
    using Pose = std::function<void(Node&, float seconds)>;
    explicit IdleMotion(Pose pose) : pose(std::move(pose)) {}

private:
    void OnShow() override { shownAt = Time::RealNow(); }
    void OnFrame() override { pose(GetNode(), static_cast<float>(Time::RealNow() - shownAt)); }

    Pose pose;
    double shownAt = 0;
};

float Wave(float seconds, float period) { return std::sin(seconds / period * 2 * kPi); }

}  // namespace

Widget Spinning(Widget widget, float speed) {
    return std::move(widget).With<IdleMotion>([speed](Node& node, float seconds) {
        node.SetLocalEuler({0, 0, speed * seconds});
    });
}

Widget Pulsing(Widget widget, float amount) {
    return std::move(widget).With<IdleMotion>(
        [amount](Node& node, float seconds) { node.SetLocalScale(1 + amount * Wave(seconds, 1.4f)); });
}

Widget Bobbing(Widget widget, float height, float period) {
    const Vec2 rest = widget.GetNode().AnchoredPosition();
    return std::move(widget).With<IdleMotion>(
        [=](Node& node, float seconds) { node.SetAnchoredPosition(rest + Vec2(0, height * Wave(seconds, period))); });
}

Widget Sunburst(float size, Color color) {
    return Group(Spinning(Icon("fx/rays", size).Tinted(color.WithAlpha(0.75f * color.a)), -18),
                 Icon("fx/glow", size * 0.7f).Tinted(color))
        .Named("Sunburst");
}

Widget Sparkles(float width, float height) {
    return Widget("Sparkles")
        .With<ParticleSystem>(ParticleStyle{.sprite = "fx/sparkle",
                                            .rate = 5,
                                            .lifetime = {0.6f, 1.1f},
                                            .speed = {0, 20},
                                            .size = {36, 76},
                                            .angle = {0},
                                            .area = {width / 2, height / 2},
                                            .endScale = 0.2f,
                                            .colors = {kWhite, Color::Hex(0xFFF2A8)},
                                            .realTime = true});
}

Widget Confetti() {
    std::vector<Color> colors;
    for (Tone tone : {Tone::Go, Tone::Plain, Tone::Gold, Tone::Alert, Tone::Bonus}) colors.push_back(Theme::Top(tone));
    return Widget("Confetti")
        .With<ParticleSystem>(ParticleStyle{.sprite = "fx/confetti",
                                            .burst = 80,
                                            .lifetime = {1.8f, 3},
                                            .speed = {600, 2200},
                                            .size = {28, 52},
                                            .direction = {20, 160},
                                            .spin = {-420, 420},
                                            .area = {120, 30},
                                            .gravity = 1300,
                                            .drag = 2,
                                            .colors = colors,
                                            .realTime = true});
}

}  // namespace orvandel
