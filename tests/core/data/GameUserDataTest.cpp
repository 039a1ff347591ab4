/*
 * Checks how the player's record is loaded, migrated, held within bounds, restored from its copy
 * and saved, and what changes to it report. A test prepares userInfo.dat, its .bak copy or the
 * preferences, launches, and compares the live record from Data with the one Stored reads back
 * from disk. The launch applies limits and migration and writes the result, so the files must be
 * in place before it. Later tests change coins, boosters and models through the player object and
 * look at events and analytics.
 */
#include <SQLiteCpp/SQLiteCpp.h>

#include <limits>

#include "core/GameManager.h"
#include "core/data/CoinsManager.h"
#include "engine/storage/Json.h"
#include "engine/storage/Nrbf.h"
#include "protocol/Encoding.h"
#include "support/CapturedLog.h"
#include "support/CoreTest.h"

namespace orvandel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kFirstModels = 199;
constexpr int kMaxInt = std::numeric_limits<int>::max();

/// A record as another program might write it, with a number wider than the game's.
struct WideRecord {
    int64_t starTotal = 0;

    static constexpr std::string_view kStoredName = "UserData";
    static void Describe(auto& self, auto& visit) { visit("starTotal", self.starTotal); }
};

/// A record that lacks most members.
struct PartRecord {
    int starCount = 0;

    static constexpr std::string_view kStoredName = "UserData";
    static void Describe(auto& self, auto& visit) { visit("starCount", self.starCount); }
};

class GameUserDataTest : public CoreTest {
protected:
    static UserData& Data() { return Player().data; }

    UserData Stored() {
        UserData stored;
        // Reads the file anew, so a change that stayed in memory shows up as missing. No file
        // gives an empty text, which fails the expectation.
        EXPECT_TRUE(FromNrbf(game.files.Read("userInfo.dat").value_or(""), stored));
        return stored;
    }
    // Called after the launch so that events of the start are not counted. The counters keep
    // adding up through a test, so the expected values are running totals.
    void CountChanges() {
        GameUserData::OnPropUpdated->Subscribe(App::Owner(), [this] { ++propChanges; });
        GameUserData::OnMagnetCountUpdated->Subscribe(App::Owner(), [this] { ++magnetChanges; });
        CoinsManager::CoinsUpdated->Subscribe(App::Owner(), [this](int) { ++coinChanges; });
    }

    int propChanges = 0, magnetChanges = 0, coinChanges = 0;
};

TEST_F(GameUserDataTest, AFreshInstallGetsItsBoostersAndIsKnownAtTheNextLaunch) {
    Launch();
    const UserData fresh = Stored();
    EXPECT_THAT(
        (std::array{fresh.autoTipCount, fresh.freezeCount, fresh.recallCount, fresh.windCount, fresh.magnetCount}),
        ElementsAre(6, 6, 6, 6, 3));
    EXPECT_EQ(fresh.installVersion, App::kVersion);
    EXPECT_EQ(fresh.lastVersion, App::kVersion);
    EXPECT_EQ(fresh.unlockChess, kFirstModels);
    EXPECT_FALSE(App::Prefs().HasKey("FirstPlay"));

    Player().UseFan();
    Launch();
    EXPECT_EQ(App::Prefs().GetInt("FirstPlay"), 1);
    EXPECT_EQ(Data().windCount, 5) << "the migration, which would raise it to the freezes, runs once a version";
}

TEST_F(GameUserDataTest, ReadsARecordOfTheStandardSerializer) {
    game.files.Write("userInfo.dat", Sample("userInfo.dat"));
    Launch();
    Value expected = (*ParseJson(Sample("values.json")))["userInfo.dat"];
    // The launch sets this mark itself because the sample has a login; the rest must come back
    // unchanged.
    expected["showedTeam"] = true;
    EXPECT_EQ(ToValue(Stored()), expected);
    EXPECT_EQ(Player().GetUserToken().substr(0, 3), "41-");

    Player().ClearLogin();
    Launch();
    EXPECT_FALSE(Player().HasLogin());
    EXPECT_TRUE(GlobalConfig::IsShowTeamSystem()) << "who had a login at the first check keeps the teams";
}

TEST_F(GameUserDataTest, AnEarlyRecordIsMigratedFromTheLevelCounter) {
    const struct {
        // At level 6 the first batch is three quarters full and level 7 completes it, giving 199 +
        // 8 = 207 models. By level 12 two batches are done with 17 towards the third, which level
        // 17 completes.
        int level, batches, progress;
    } cases[] = {{1, 0, 0}, {6, 0, 75}, {7, 1, 0}, {12, 2, 17}, {17, 3, 0}};
    for (const auto& [level, batches, progress] : cases) {
        SCOPED_TRACE(level);
        game.files.Write("userInfo.dat", Sample("userInfo.early.dat"));
        // Removed so that the copy left by the previous round has no say.
        game.files.Delete("userInfo.dat.bak");
        Launch([level] { App::Prefs().SetInt("Level-Index", level); });
        const UserData stored = Stored();
        EXPECT_EQ(stored.unlockChess, kFirstModels + 8 * batches);
        EXPECT_EQ(stored.unlockChessProgress, progress);
        EXPECT_EQ(stored.installVersion, "1.0.0");
        EXPECT_EQ(stored.windCount, 73) << "as many as the freezes";
    }
}

TEST_F(GameUserDataTest, ADamagedRecordIsSetAsideAndTheLastGoodCopyGoesOn) {
    const CapturedLog log;
    Launch();
    Player().AddStar(40);
    const std::string cutShort = game.files.Read("userInfo.dat")->substr(0, 100);
    game.files.Write("userInfo.dat", cutShort);
    Launch();
    EXPECT_EQ(game.files.Read("userInfo.dat.bad"), cutShort);
    EXPECT_EQ(Stored().starCount, 40);

    game.files.Write("userInfo.dat", "");
    game.files.Write("userInfo.dat.bak", "nonsense");
    Launch();
    EXPECT_EQ(Stored().starCount, 0);
    EXPECT_EQ(Stored().autoTipCount, 6);
}

// A file that reads may still have lost a value: one flipped bit in a member's name leaves that member out.
TEST_F(GameUserDataTest, AMissingRecordOrOneThatLostAMemberIsReadFromItsCopy) {
    const CapturedLog log;
    const auto flipped = [](std::string bytes, std::string_view name) {
        // Flips the lowest bit of the name's last letter, which turns starCount into starCounu.
        // The bytes still form a readable record, but with a member the game does not know.
        bytes[bytes.find(name) + name.size() - 1] ^= 1;
        return bytes;
    };
    const struct {
        const char* what;
        std::function<std::optional<std::string>(const std::string&)> damage;
    } cases[] = {
        {"missing", [](const std::string&) { return std::nullopt; }},
        {"a member's name", [&](const std::string& good) { return flipped(good, "starCount"); }},
        {"a registration's member", [&](const std::string& good) { return flipped(good, "uid"); }},
        {"a member too few", [](const std::string&) { return ToNrbf(PartRecord{.starCount = 3}); }},
    };
    for (const auto& [what, damage] : cases) {
        SCOPED_TRACE(what);
        game.files.Delete("userInfo.dat.bad");
        Launch();
        Player().SaveRegisterData(8);
        // Tops up to 40, since later rounds start from a record that already has them.
        Player().AddStar(40 - Data().starCount);
        const std::optional<std::string> damaged = damage(*game.files.Read("userInfo.dat"));
        damaged ? game.files.Write("userInfo.dat", *damaged) : game.files.Delete("userInfo.dat");
        Launch();
        EXPECT_EQ(Data().starCount, 40);
        EXPECT_EQ(Data().registerData.value_or(UserRegisterData{}).uid, 8);
        EXPECT_EQ(Stored().starCount, 40);
        // Both sides are empty in the missing case, where there is nothing to set aside.
        EXPECT_EQ(game.files.Read("userInfo.dat.bad"), damaged);
    }
}

TEST_F(GameUserDataTest, AFailedSaveLeavesTheOldRecordAndIsMadeUpFor) {
    const CapturedLog log;
    Launch();
    game.files.FailWrite(1);
    Player().RemoveAds();
    EXPECT_FALSE(Stored().isRemoveAds);
    Player().SaveToLocal();
    EXPECT_TRUE(Stored().isRemoveAds);
}

// What a batch of preferences changes in the record reaches its file once the batch is stored. Until then, and for as
// long as the file refuses it, it waits among the preferences, and the next launch writes it out before reading.
TEST_F(GameUserDataTest, ARecordChangedInABatchIsWrittenOnceTheBatchIsStored) {
    const CapturedLog log;
    Launch();
    {
        const Preferences::Batch together(App::Prefs());
        {
            const Preferences::Batch inner(App::Prefs());
            Player().AddStar(40);
        }
        // The end of the inner batch stores nothing; the outer one has to end first.
        EXPECT_EQ(Stored().starCount, 0);
        // This makes the write after the outer batch fail, and the kill below skips a proper quit,
        // so the 40 stars found afterwards must have come from the preferences.
        game.files.FailWrite(1);
    }
    EXPECT_EQ(Stored().starCount, 0);
    game.KillAndLaunch();
    EXPECT_EQ(Data().starCount, 40);
    EXPECT_EQ(Stored().starCount, 40);

    Launch([] { App::Prefs().SetString("unwritten_user_info", "bm9uc2Vuc2U="); });
    EXPECT_EQ(Data().starCount, 40) << "what waits is read as a record is";
    EXPECT_FALSE(game.files.Exists("userInfo.dat.bad"));
    EXPECT_FALSE(App::Prefs().HasKey("unwritten_user_info"));
}

// Should the preferences fail to forget a waiting record once a newer one has reached the file, the next launch finds
// the file changed since that record was set aside, and keeps the file.
TEST_F(GameUserDataTest, ARecordThatWaitsIsWrittenOnlyOverTheFileItWasKeptFor) {
    const CapturedLog log;
    Launch();
    const std::string older = game.files.Read("userInfo.dat").value_or("");
    Player().AddStar(40);
    const std::string newer = game.files.Read("userInfo.dat").value_or("");
    ASSERT_NE(older, newer);
    // The waiting record is the older one, with no stars. If it was kept for the file now on disk,
    // it is written over it and the stars are gone; if that file has changed since, the hash
    // differs and the 40 stars stay.
    for (const auto& [keptFor, stars] : {std::pair{newer, 0}, std::pair{older, 40}}) {
        Launch([&] {
            App::Prefs().SetString("unwritten_user_info", protocol::ToBase64(older));
            App::Prefs().SetString("unwritten_user_info_over", protocol::ToHex(protocol::Sha256(keptFor)));
        });
        EXPECT_EQ(Data().starCount, stars);
        EXPECT_EQ(Stored().starCount, stars);
        EXPECT_FALSE(App::Prefs().HasKey("unwritten_user_info"));
        EXPECT_FALSE(App::Prefs().HasKey("unwritten_user_info_over"));
        // The first round put the older record on disk, so the second needs the newer one back.
        game.files.Write("userInfo.dat", newer);
    }
}

// What the files hold is held to what a player can hold, as the server's answers are, and what is added stops there.
TEST_F(GameUserDataTest, WhatComesFromDiskIsHeldToWhatAPlayerCanHold) {
    // The current version in lastVersion keeps the migration out, which would otherwise change
    // counts such as the winds.
    UserData record{.autoTipCount = -5,
                    .freezeCount = kMaxInt,
                    .magnetCount = -1,
                    .windCount = 200'000,
                    .starCount = kMaxInt,
                    .starTotal = -3,
                    .unlockChessProgress = kMaxInt,
                    .lastVersion = std::string(App::kVersion)};
    game.files.Write("userInfo.dat", ToNrbf(record));
    Launch();
    const UserData& data = Data();
    EXPECT_THAT((std::array{data.autoTipCount, data.freezeCount, data.magnetCount, data.windCount}),
                ElementsAre(0, 100'000, 0, 100'000));
    EXPECT_THAT((std::array{data.starCount, data.starTotal, data.unlockChessProgress}),
                ElementsAre(100'000'000, 0, 100));

    // starCount is already at its top and stays there, while starTotal goes from the corrected 0
    // to 5.
    Player().AddStar(5);
    Player().AddTipCount(kMaxInt);
    Player().AddMagent(kMaxInt);
    EXPECT_EQ(Stored().starCount, 100'000'000);
    EXPECT_EQ(Stored().starTotal, 5);
    EXPECT_EQ(Stored().autoTipCount, 100'000);
    EXPECT_EQ(Stored().magnetCount, 100'000);

    // 8'589'934'597 is 2 * 2^32 + 5, so cutting it to 32 bits would leave 5, a believable wrong
    // value. It must end at the upper bound instead.
    game.files.Write("userInfo.dat", ToNrbf(WideRecord{.starTotal = 8'589'934'597}));
    game.files.Delete("userInfo.dat.bak");
    // The game has to let go of the database before the test writes to it, and the rows are read
    // at the next launch.
    game.Quit();
    SQLite::Database(game.files.PathOf("prefs.db").string(), SQLite::OPEN_READWRITE)
        .exec("REPLACE INTO prefs VALUES ('LOCALKEY_COINS', 8589934597), ('LOCALKEY_TOTAL_COINS', -8589934597)");
    game.Launch();
    EXPECT_EQ(Data().starTotal, 100'000'000) << "not its low bits, nor nothing";
    EXPECT_EQ(CoinsManager::Instance().Coins(), 100'000'000);
    EXPECT_EQ(CoinsManager::Instance().totalCoins, 0);

    // Coins added stop where a start would hold them, so that what the player sees is what comes back.
    CoinsManager::Instance().AddCoins(kMaxInt, false);
    EXPECT_EQ(CoinsManager::Instance().Coins(), 100'000'000);
    game.Quit();
    game.Launch();
    EXPECT_EQ(CoinsManager::Instance().Coins(), 100'000'000);
}

TEST_F(GameUserDataTest, AMigrationFromTheHighestLevelCounterUnlocksTheModelsOfAMillionLevels) {
    std::vector<int> unlocked;
    // Counters above a million are treated as a million, so both launches unlock the same number.
    // The first check below rules out that they agree because nothing was unlocked.
    for (const int level : {1'000'000, kMaxInt}) {
        game.files.Write("userInfo.dat", Sample("userInfo.early.dat"));
        Launch([level] { App::Prefs().SetInt("Level-Index", level); });
        unlocked.push_back(Data().unlockChess);
    }
    EXPECT_GT(unlocked[0], kFirstModels);
    EXPECT_EQ(unlocked[1], unlocked[0]);
}

TEST_F(GameUserDataTest, EachKindOfRewardRaisesItsOwnEventAndFreezesBecomeWinds) {
    Launch();
    CountChanges();
    // Freezes are paid out as winds: 6 + 2 = 8 winds, and the freezes stay at 6.
    Player().AddFreezeCount(2);
    EXPECT_EQ(Stored().freezeCount, 6);
    EXPECT_EQ(Stored().windCount, 8);
    EXPECT_EQ(sent.UserProperty("current_fan_stock"), 8);
    EXPECT_TRUE(sent.UserProperty("current_freeze_stock").IsNull());
    EXPECT_THAT((std::array{propChanges, magnetChanges, coinChanges}), ElementsAre(1, 0, 0));

    Player().AddMagent(1);
    EXPECT_EQ(Stored().magnetCount, 4);
    EXPECT_THAT((std::array{propChanges, magnetChanges, coinChanges}), ElementsAre(1, 1, 0));

    Player().AddCoins(30);
    EXPECT_EQ(CoinsManager::Instance().Coins(), 150);
    EXPECT_THAT((std::array{propChanges, magnetChanges, coinChanges}), ElementsAre(1, 1, 1));
}

TEST_F(GameUserDataTest, APurchaseCreditsItsCoinsOnceAndSilently) {
    Launch();
    CountChanges();
    // AddIap reads these members by name, so a plain struct will do. The 500 coins come on top of
    // the starting 120, and the fans go to the winds, 6 + 2 = 8.
    const struct { int value = 500, tipCount = 1, fanCount = 2, recallCount = 3; } item;
    Player().AddIap(item);
    EXPECT_EQ(CoinsManager::Instance().Coins(), 620);
    EXPECT_EQ(coinChanges, 0);
    const UserData stored = Stored();
    EXPECT_THAT((std::array{stored.autoTipCount, stored.freezeCount, stored.windCount, stored.recallCount}),
                ElementsAre(7, 6, 8, 9));
}

TEST_F(GameUserDataTest, SpendingIsReportedWithTheCountFromBefore) {
    Launch();
    GameManager::Instance().currentLevelID = 9;
    sent.Forget();
    Player().UseAutoTip();
    EXPECT_EQ(Stored().autoTipCount, 5);
    EXPECT_THAT(sent.General("prop_use_tip"), ElementsAre(Value{{"level", "9"}}));
    EXPECT_THAT(sent.Product("prop_use"), ElementsAre(Value{{"level", 9}, {"type", "tip"}, {"config_version", 0}}));
    // previous_number is the 6 from before the spending, whereas the stock property is already
    // down to 5. The level is text for one service and a number for the other.
    EXPECT_THAT(sent.Product("prop_decrease"), ElementsAre(Value{{"previous_number", 6},
                                                                 {"decrease_number", -1},
                                                                 {"type", "tip"},
                                                                 {"reason", "UseTip"},
                                                                 {"config_version", 0}}));
    EXPECT_EQ(sent.UserProperty("current_tip_stock"), 5);

    sent.Forget();
    Player().UseRecall();
    EXPECT_EQ(Stored().recallCount, 5);
    EXPECT_THAT(sent.Lines(Service::Product), IsEmpty());
}

TEST_F(GameUserDataTest, FourEarlyLevelsUnlockTheNextModelsUntilNoneAreLeft) {
    Launch();
    GameManager& hub = GameManager::Instance();
    // A fresh player has the first 199 models. The eight old ones come next, and then kite and
    // drum remain, a batch shorter than eight.
    hub.chessModels.resize(kFirstModels + 8, "old");
    hub.chessModels.insert(hub.chessModels.end(), {"kite", "drum"});
    hub.currentLevelID = 3;
    for (bool due : {false, false, false, true}) EXPECT_EQ(Player().AddUnlockChess(), due);
    EXPECT_EQ(Player().NextUnlockChess().size(), 8u);

    Player().UnlockChess(8);
    EXPECT_EQ(Stored().unlockChessProgress, 0);
    EXPECT_THAT(Player().NextUnlockChess(), ElementsAre("kite", "drum"));
    // Asks for eight when two are left; the next list must come out empty rather than run past the
    // end.
    Player().UnlockChess(8);
    EXPECT_THAT(Player().NextUnlockChess(), IsEmpty());
}

}  // namespace
}  // namespace orvandel
