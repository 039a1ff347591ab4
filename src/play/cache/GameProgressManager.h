#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/data/StoredKeys.h"

namespace orvandel {

/// Keeps two files about a level that was left before its end: the board, and the counters that let the next attempt
/// at that level go on counting.
class GameProgressManager final : public Singleton<GameProgressManager> {
public:
    struct V3 {
        static constexpr std::string_view kStoredName = "GameProgressManager+V3";
        static constexpr bool kStoredAsValue = true;

        float x = 0, y = 0, z = 0;

        static void Describe(auto& self, auto& visit) {
            visit("x", self.x);
            visit("y", self.y);
            visit("z", self.z);
        }
    };

    /// One object of the board or the tray.
    struct CacheChessData {
        static constexpr std::string_view kStoredName = "GameProgressManager+CacheChessData";

        int id = 0;
        std::string prefabName;
        V3 position;
        V3 rotation;  ///< Local Euler angles.
        V3 originPos;
        bool isBuffer = false;
        bool isPremanent = false;

        static V3 ToV3(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
        Vec3 GetPosition() const { return {position.x, position.y, position.z}; }
        Vec3 GetRotate() const { return {rotation.x, rotation.y, rotation.z}; }
        Vec3 GetOriginPos() const { return {originPos.x, originPos.y, originPos.z}; }

        static void Describe(auto& self, auto& visit) {
            visit("id", self.id);
            visit("prefabName", self.prefabName);
            visit("position", self.position);
            visit("rotation", self.rotation);
            visit("originPos", self.originPos);
            visit("isBuffer", self.isBuffer);
            visit("isPremanent", self.isPremanent);
        }
    };

    /// The saved board.
    struct PreviousSessionData {
        static constexpr std::string_view kStoredName = "GameProgressManager+PreviousSessionData";

        int levelID = -1;
        int starNum = 0;
        int leftTime = 1;
        int amount = 0;
        std::vector<CacheChessData> list;  ///< The board's objects, then the tray's.

        static void Describe(auto& self, auto& visit) {
            visit("levelID", self.levelID);
            visit("starNum", self.starNum);
            visit("leftTime", self.leftTime);
            visit("amount", self.amount);
            visit("list", self.list);
        }
    };

    /// The level's counters.
    struct GameEventInfoData {
        static constexpr std::string_view kStoredName = "GameProgressManager+GameEventInfoData";

        int levelID = -1;
        int allTime = 0;       ///< Seconds played.
        int useFreeTimes = 0;  ///< Freezes used.
        int useTipTimes = 0;
        int failTimes = 0;

        static void Describe(auto& self, auto& visit) {
            visit("levelID", self.levelID);
            visit("allTime", self.allTime);
            visit("useFreeTimes", self.useFreeTimes);
            visit("useTipTimes", self.useTipTimes);
            visit("failTimes", self.failTimes);
        }
    };

    /// In the data folder.
    static constexpr std::string_view path = StoredKeys::GameCachePath;
    static constexpr std::string_view eventPath = StoredKeys::GameInfoPath;

    /// Does nothing unless a level is being played.
    void SaveGame();
    /// Deletes the saved board, but not the counters, and lets the next pause of the application pass without a save.
    void ClearProgress();

    /// Empty when the file is missing, damaged or about another level than the current one.
    std::optional<GameEventInfoData> GetEventCache() const;
    std::optional<PreviousSessionData> GetCache() const;

private:
    void OnPause(bool paused) override;
    void SaveGameInfo();
    void SaveEventInfo();

    bool isClear = false;
};

}  // namespace orvandel
