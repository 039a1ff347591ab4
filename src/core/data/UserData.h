#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvandel {

/// The login on the game server.
struct TeamUserLocalData {
    int uid = 0;
    std::string name;

    static constexpr std::string_view kStoredName = "TeamUserLocalData";
    static void Describe(auto& self, auto& visit) {
        visit("uid", self.uid);
        visit("name", self.name);
    }
};

/// The registration of a player who has the home screen without teams.
struct UserRegisterData {
    int uid = 0;
    std::optional<std::string> name;

    static constexpr std::string_view kStoredName = "UserRegisterData";
    static void Describe(auto& self, auto& visit) {
        visit("uid", self.uid);
        visit("name", self.name);
    }
};

/// The player's record. Anyone reads it; only `GameUserData` changes it.
struct UserData {
    std::string id;
    std::string platform;
    int autoTipCount = 0;
    int freezeCount = 0;
    int recallCount = 0;
    int magnetCount = 0;
    int windCount = 0;
    int starCount = 0;  ///< Toward the next star chest.
    int starTotal = 0;
    int unlockChess = 0;          ///< How many of `GameManager::chessModels`, from the first, a board may use.
    int unlockChessProgress = 0;  ///< At 100 the next batch of models is due.
    std::string installVersion;
    std::string lastVersion;  ///< The last one that ran the migration.
    bool showedTeam = false;  ///< Had a login at the first team check, and so keeps the team layout.
    bool isRemoveAds = false;
    bool isVip = false;
    std::optional<TeamUserLocalData> teamData;
    std::vector<std::optional<std::string>> abVersion;
    std::optional<UserRegisterData> registerData = UserRegisterData{};

    static constexpr std::string_view kStoredName = "UserData";
    static void Describe(auto& self, auto& visit) {
        visit("id", self.id);
        visit("platform", self.platform);
        visit("autoTipCount", self.autoTipCount);
        visit("freezeCount", self.freezeCount);
        visit("recallCount", self.recallCount);
        visit("magnetCount", self.magnetCount);
        visit("windCount", self.windCount);
        visit("starCount", self.starCount);
        visit("starTotal", self.starTotal);
        visit("unlockChess", self.unlockChess);
        visit("unlockChessProgress", self.unlockChessProgress);
        visit("installVersion", self.installVersion);
        visit("lastVersion", self.lastVersion);
        visit("showedTeam", self.showedTeam);
        visit("isRemoveAds", self.isRemoveAds);
        visit("isVip", self.isVip);
        visit("teamData", self.teamData);
        visit("abVersion", self.abVersion);
        visit("registerData", self.registerData);
    }
};

}  // namespace orvandel
