#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "core/data/StoredKeys.h"
#include "engine/device/DateTime.h"

namespace orvandel {

enum class SpinState { Free, Ad, Cant };
/// What became of the wheel screen in this run.
enum class SpinShowClick { NoShow, ShowNotClick, Click };
/// The sectors of the wheel, in their order.
enum class SpinPrize { coin_5, surprise, coin_20, fan, coin_50, tip };

/// The rules of the lucky spin. The day's count starts afresh only at a launch, never in the middle of a run.
class SpinController final : public Singleton<SpinController> {
public:
    static constexpr std::string_view FirstKey = StoredKeys::SpinFirst;
    static constexpr std::string_view LastLoginDayKey = StoredKeys::SpinLastLoginDay;
    static constexpr std::string_view TodaySpinCountKey = StoredKeys::TodaySpinCount;
    static constexpr std::string_view AllSpinCountKey = StoredKeys::AllSpinCount;
    static constexpr std::string_view HasSurprisedUpKey = StoredKeys::HasSurprisedUp;
    static constexpr int UnlockLevel = 8;
    static constexpr int MaxSpinCount = 6;
    static constexpr int FreeSpinCount = 1;

    /// Counts a spin and draws its prize, the number of a `SpinPrize`.
    int Spin();
    SpinState GetSpinState() const;
    bool IsShowSpineIcon() const;
    float GetProgress() const;
    /// Until midnight: "10h 40m".
    std::string RemainingTime() const;
    /// The bonus coins that the day's latest spin earns.
    int CheckStageReward() const;
    int GetTodaySpinCount() const;
    int GetAllSpinCount() const;
    bool IsNewDay() const;
    void ResetDayData();

    // The prop object that opens the wheel from a board.
    void AddShowViewCount() { ++showViewCount; }
    void SetShowViewTime();
    void SetSpinClickState(SpinShowClick state) { spinShowClick = state; }
    void AddPlayCount();
    /// Whether the board being built carries it. A yes is remembered, so ask once for each board.
    bool IsBornSpin();
    bool CheckNewUnlock() const;
    void SetNewUnlockFalse();

private:
    void OnCreate() override;
    void OnQuit() override { NoteLoginDay(); }

    static void NoteLoginDay();
    static int DrawWeighted(std::span<const int> weights);
    int DrawPrize() const;
    bool DrawSurprise() const;
    int LevelsBetweenSpinProps() const;

    int playLevelCount = 0;
    int lastSpinIndex = -1;
    int showViewCount = 0;
    SpinShowClick spinShowClick = SpinShowClick::NoShow;
    DateTime lastShowTime;
};

}  // namespace orvandel
