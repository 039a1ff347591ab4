#pragma once

/// The frame's clocks, in seconds. Game time is real time times the time scale.
namespace orvandel::Time {

inline constexpr float kPhysicsStep = 0.02f;

float Delta();
float RealDelta();
/// `Delta`, averaged over the last few frames.
float SmoothDelta();
/// Game time since the launch.
double Now();
/// Real time since the launch.
double RealNow();
int FrameCount();

float Scale();
void SetScale(float scale);
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Moves the clocks on to the next frame; for the application only.
void Advance(float realSeconds);

}  // namespace orvandel::Time
