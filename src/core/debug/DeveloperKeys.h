#pragma once

#include <string>

#include "engine/scene/Component.h"

// Like the overlay, these stand only in a scene that was started with `--developer`.
namespace orvandel {

/// The Space key plays ever longer and higher runs of the star sound, to judge its pitch steps by ear.
class AudioTest final : public Component {
public:
    Routine PlaySound();

    std::string a = "collectionStarSound";
    std::string boom = "boom";

private:
    void OnFrame() override;

    /// Shared by patterns that overlap.
    float pitchOfA = 1;
};

/// The D key logs the display rotation of one model.
class TestMyDict final : public Component {
private:
    void OnFrame() override;
};

/// A place for an experiment.
class TestHelper final : public Component {};

}  // namespace orvandel
