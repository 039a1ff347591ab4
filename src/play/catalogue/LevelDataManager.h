#pragma once

#include <vector>

#include "core/Singleton.h"
#include "play/catalogue/LevelModel.h"

namespace orvandel {

/// Says what the level with any number is. The remote switch `level_use_dyamic` chooses between the common list and
/// the short dynamic one; it may turn during a run, so a list that `Init` left out is loaded when first needed.
class LevelDataManager final : public Singleton<LevelDataManager> {
public:
    /// The dynamic list: twenty levels, of which the last `circle` repeat for ever.
    struct LevelInfo {
        static constexpr int kLength = 20;

        int circle = 10;
        std::vector<LevelModel> levels;

        bool IsPlayable() const { return circle >= 1 && circle <= kLength && std::ssize(levels) >= kLength; }

        static void Describe(auto& self, auto& visit) {
            visit("circle", self.circle);
            visit("levels", self.levels);
        }
    };

    /// Past its end the common list starts again at this index.
    static constexpr int kFirstRepeatedIndex = 100;

    void Init();
    /// Replaces the first common list by the full one, once a run.
    void RefreshLevelData();

    /// The entry of the next level to play, and of the one before it. Never null.
    static SharedLevel CurrentModel();
    static SharedLevel LastLevelModel();
    /// The entry of any level in the list that is being played.
    SharedLevel ModelOf(int level);
    static bool UsesDynamicList();

    /// These two always read the dynamic list.
    HardType GetHardType(int level) { return DynamicModel(level)->diff; }
    float GetCoef(int level) { return DynamicModel(level)->coef; }

private:
    void LoadCommonList();
    void LoadDynamicList();
    SharedLevel CommonModel(int level);
    SharedLevel DynamicModel(int level);
    int TrueLevelIndex_CommonLevel(int levelID) const;
    int TrueLevelIndex_DynamicLevel(int levelID) const;

    std::shared_ptr<std::vector<LevelModel>> models;
    std::shared_ptr<LevelInfo> levelInfo;
    bool isRefresh = false;
};

}  // namespace orvandel
