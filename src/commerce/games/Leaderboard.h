#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace orvandel {

/// The player's score on the platform's games service. Nothing in the game depends on what the service answers.
class Leaderboard final : public Singleton<Leaderboard> {
public:
    /// Signs the player in.
    void Init();
    void ReportScore(int64_t score);
    /// Opens the service's own screen.
    void ShowLeaderboard();
};

/// A desktop has no store in which to leave a review.
struct NativeReviewRequest {
    static void RequestReview() {}
};

/// Nor has it an advertising identifier to ask permission for.
class IDFATool final : public Component {};

}  // namespace orvandel
