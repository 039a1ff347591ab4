#pragma once

namespace orvandel {

/// How the seconds of a level were spent.
struct TimeInfo {
    TimeInfo(float fullTime, float usedTime)
        : fullTime(fullTime),
          UsedTime(usedTime),
          LeaveTime(fullTime - usedTime),
          timeUsedPercentage(usedTime / fullTime) {}

    float fullTime;
    float UsedTime;
    float LeaveTime;
    float timeUsedPercentage;  ///< A fraction, despite its name.
};

}  // namespace orvandel
