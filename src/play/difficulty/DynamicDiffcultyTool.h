#pragma once

#include <map>

#include "play/catalogue/GameType.h"

namespace orvandel {

struct TimeInfo;

/// Keeps the player's difficulty coefficient, which scales the levels of the dynamic list. A clear win moves it by a
/// step that depends on the level's class and on the defeats that came before.
class DynamicDiffcultyTool {
public:
    /// The level in progress, from one win to the next.
    struct LevelMessage {
        int level = 1;
        float succeedTime = 0;
        int defeatCount = 0;

        static void Describe(auto& self, auto& visit) {
            visit("level", self.level);
            visit("succeedTime", self.succeedTime);
            visit("defeatCount", self.defeatCount);
        }
    };
    /// For each class, the step that holds from a number of defeats on.
    using CoefficientTable = std::map<HardType, std::map<int, float>>;

    /// Reads the stored state and the table at its first use in a run.
    static DynamicDiffcultyTool& Instance();
    DynamicDiffcultyTool();

    float PlayerLevelCoefficient() const { return playerLevelCoefficient; }
    /// Clamps to the range from 0.5 to 10.
    void SetPlayerLevelCoefficient(float coefficient);

    /// For a defeat in which the player really tried.
    void ReportDefeat();
    /// Call it after the level counter has moved on, since the new record is for the level that is next.
    void ReportSucceed(const TimeInfo& timeInfo);

    LevelMessage levelMessage;

private:
    void ReadFromLocal();
    void RefreshTheDict();
    void SaveModel() const;
    void ChangeLevelCoefficient();
    float GetCoefficientConfig(HardType hardType, int defeatCount) const;
    HardType GetHardType() const;
    float GetCoef() const;

    float playerLevelCoefficient = 1;
    CoefficientTable CoefficientConfigDict;
};

}  // namespace orvandel
