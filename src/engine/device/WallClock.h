#pragma once

#include "engine/device/DateTime.h"

namespace orvandel {

/// The date and time of day, which the player can change at will. Frames are not timed by it.
class WallClock {
public:
    virtual ~WallClock() = default;

    /// Seconds since 1970-01-01 00:00:00 UTC, with their fraction.
    virtual double UnixTime() const = 0;

    int64_t UnixSeconds() const { return static_cast<int64_t>(UnixTime()); }
    DateTime Now() const { return DateTime::FromUnixSeconds(UnixTime()); }
    DateTime UtcNow() const { return DateTime().AddSeconds(UnixTime()); }
};

class SystemClock final : public WallClock {
public:
    double UnixTime() const override;
};

/// A clock that moves only when told to.
class ManualClock final : public WallClock {
public:
    explicit ManualClock(DateTime localTime = DateTime(2025, 6, 11, 12)) { Set(localTime); }

    double UnixTime() const override { return start + elapsed; }
    void Advance(double seconds) { elapsed += seconds; }
    void Set(DateTime localTime) {
        start = static_cast<double>(localTime.ToUnixSeconds());
        elapsed = 0;
    }

private:
    double start = 0;
    double elapsed = 0;  ///< Kept apart from the large start, which would round every small step.
};

}  // namespace orvandel
