#pragma once

#include "engine/scene/Component.h"

namespace orvandel {

class Image;

/// Turns its node clockwise.
class RotationSelf final : public Component {
public:
    explicit RotationSelf(float degreesPerSecond) : rotationSpeed(degreesPerSecond) {}

    float rotationSpeed;

private:
    void OnFrame() override;
};

/// The dot on the lucky-spin button, which goes when it finds that the day's spins are used up.
class RedPointTool final : public Component {
public:
    static inline PerRun<Ref<Image>> dot;

private:
    void OnFirstFrame() override;
};

/// Floats across its parent to the right, and comes back in from the left.
class Drift final : public Component {
public:
    explicit Drift(float unitsPerSecond) : speed(unitsPerSecond) {}

private:
    void OnFrame() override;

    float speed;
};

}  // namespace orvandel
