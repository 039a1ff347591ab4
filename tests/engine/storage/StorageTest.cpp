/*
 * Checks the data folder, the preferences kept in SQLite and the JSON reader and writer. The
 * folder tests cover names, failed writes and exclusive use; the preference tests mostly open a
 * second Preferences on the same folder to see what has reached the disk, as opposed to what the
 * first holds in memory. Later ones damage or replace the database file between openings and look
 * for the rows in what is restored. The JSON tests cover round trips, refusals and the fallbacks
 * for values that do not fit.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/base/Assets.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/ScratchFolder.h"
#include "support/CapturedLog.h"

namespace orvandel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class StorageTest : public testing::Test {
protected:
    // Declared before the DataFolder, which is built from its path and closed before the directory
    // is removed.
    ScratchFolder scratch;
    DataFolder folder{scratch.path / "game", {.sync = false}};
};

/// No file may grow while it lives, as on a full disk.
class FullDisk {
public:
    // Growing a file past the limit raises SIGXFSZ, which ends the process by default. Ignored, it
    // lets the write fail with an error that the code under test can handle.
    FullDisk() : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit drops to 0. The hard one stays as it was, since an ordinary process
        // could not raise it again in the destructor.
        const rlimit full{0, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        // The limit applies to the whole process, so it is lifted before the signal regains its
        // former effect.
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);
    }
    FullDisk(const FullDisk&) = delete;

private:
    rlimit usual{};
    void (*handler)(int);
};

TEST_F(StorageTest, FilesAreWrittenMovedAndDeletedByName) {
    // The length is given because the text contains a zero byte. Being shorter than the older
    // text, it also shows that no tail of that remains.
    const std::string bytes("a\0b", 3);
    EXPECT_TRUE(folder.Write("/data/board.dat", "a longer, older text"));
    EXPECT_TRUE(folder.Write("data/board.dat", bytes));
    EXPECT_TRUE(folder.Rename("/data/board.dat", "old/board.dat"));
    EXPECT_EQ(folder.Read("/data/board.dat"), std::nullopt);
    EXPECT_EQ(folder.Read("old/board.dat"), bytes);
    EXPECT_TRUE(folder.Delete("old/board.dat"));
    EXPECT_FALSE(folder.Exists("old/board.dat"));
}

TEST_F(StorageTest, NamesCannotLeadOutOfTheFolder) {
    // The last two names lead nowhere outside but name the folder itself, which is no file to
    // write.
    for (const char* name : {"../out", "/../out", "data/../../out", "", "/"}) {
        EXPECT_FALSE(folder.Write(name, "x")) << name;
        EXPECT_FALSE(folder.Append(name, "x")) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(scratch.path / "out"));
}

TEST_F(StorageTest, AFailedWriteLeavesTheOldBytesWhole) {
    for (int failing = 1; failing <= 4; ++failing) {
        std::string record = "first", log = "first\n";
        folder.Write("record", record);
        folder.Write("log", log);
        // Counts from this call on: the two writes above do not use up the number. With 2, the
        // first append fails and both later writes succeed.
        folder.FailWrite(failing);
        for (int write = 1; write <= 4; ++write) {
            const std::string text = "write " + std::to_string(write);
            const bool written = write % 2 ? folder.Write("record", text) : folder.Append("log", text);
            EXPECT_EQ(written, write != failing);
            // The expected texts move on only when the write succeeded; odd writes replace the
            // record, even ones extend the log.
            if (written) write % 2 ? record = text : log += text;
            EXPECT_EQ(folder.Read("record"), record);
            EXPECT_EQ(folder.Read("log"), log);
            EXPECT_FALSE(folder.Exists("record.tmp"));
        }
    }
}

TEST_F(StorageTest, AFolderInUseOrUnwritableIsRefusedByName) {
    folder.Write("file", "");
    // The first path is held by the fixture's own folder, the second is a file, and the third
    // would have to lie beneath a file.
    for (const auto& path : {folder.Path(), folder.PathOf("file"), folder.PathOf("file/below")}) {
        EXPECT_THAT([&] { DataFolder second(path); }, ThrowsMessage<FatalError>(HasSubstr(path.string())));
    }
    // Each DataFolder is a temporary that ends with the statement, so the second launch finds the
    // folder present but free again.
    for (int launch = 0; launch < 2; ++launch) EXPECT_TRUE(DataFolder(scratch.path / "other").Write("synced", "x"));
}

TEST_F(StorageTest, PreferencesKeepTheirValuesAndTypesOverARelaunch) {
    {
        Preferences before(folder);
        before.SetInt("wiped", 1);
        before.DeleteAll();
        before.SetString("coins", "many");
        // Replaces a string under the same key, so the type must change along with the value.
        before.SetInt("coins", -120);
        before.SetFloat("skill", 2);
        before.SetString("it's'; --", "12");
        before.SetInt("gone", 1);
        before.DeleteKey("gone");
    }
    const Preferences after(folder);
    EXPECT_EQ(after.GetInt("coins"), -120);
    EXPECT_EQ(after.GetFloat("skill"), 2);
    EXPECT_EQ(after.GetString("it's'; --"), "12");
    // A stored string is not converted, even if it looks like a number: the given fallback comes
    // back.
    EXPECT_EQ(after.GetInt("it's'; --", 7), 7);
    EXPECT_FALSE(after.HasKey("gone") || after.HasKey("wiped"));
}

TEST_F(StorageTest, APreferenceSetOnAFullDiskIsStoredWithTheNextChange) {
    Preferences preferences(folder);
    {
        const FullDisk full;
        preferences.SetInt("coins", 500);
    }

    EXPECT_EQ(preferences.GetInt("coins"), 500);
    // Memory has the new value while the disk does not. The next change must therefore store this
    // one too, not just its own key.
    EXPECT_FALSE(Preferences(folder).HasKey("coins"));
    preferences.SetInt("level", 2);
    EXPECT_EQ(Preferences(folder).GetInt("coins"), 500);
}

TEST_F(StorageTest, ABatchOfPreferencesIsStoredWhole) {
    Preferences preferences(folder);
    preferences.SetInt("coins", 10);
    {
        Preferences::Batch batch(preferences);
        preferences.SetInt("coins", 30);
        {
            Preferences::Batch inner(preferences);
            preferences.SetString("owed", "20");
        }
        // Inside the batch its own store already sees the change. The inner batch has ended, yet a
        // second store on the folder still reads the old values, since only the outermost end
        // stores.
        EXPECT_EQ(preferences.GetString("owed"), "20");
        const Preferences onDisk(folder);
        EXPECT_EQ(onDisk.GetInt("coins"), 10);
        EXPECT_FALSE(onDisk.HasKey("owed"));
    }
    const Preferences onDisk(folder);
    EXPECT_EQ(onDisk.GetInt("coins"), 30);
    EXPECT_EQ(onDisk.GetString("owed"), "20");
}

TEST_F(StorageTest, WhatWaitsForABatchRunsOnceTheBatchIsStored) {
    Preferences preferences(folder);
    std::vector<int> stored;
    // Opens a store of its own, so each number noted is what the disk held when the call ran.
    const auto note = [&] { stored.push_back(Preferences(folder).GetInt("coins")); };
    {
        // Declared before the batch and so destroyed after it: the batch tries to store while the
        // disk is still full.
        const FullDisk full;
        Preferences::Batch batch(preferences);
        preferences.SetInt("coins", 30);
        preferences.WhenStored(note);
    }
    EXPECT_THAT(stored, IsEmpty()) << "the batch could not be stored";
    // This change stores the waiting coins as well, and only then does the note run, with 30.
    preferences.SetInt("level", 2);
    {
        Preferences::Batch batch(preferences);
        preferences.SetInt("coins", 40);
        {
            Preferences::Batch inner(preferences);
            preferences.WhenStored(note);
        }
        EXPECT_THAT(stored, ElementsAre(30));
    }
    // With no batch open and nothing left to store, the note runs at once, which adds the second
    // 40.
    preferences.WhenStored(note);
    EXPECT_THAT(stored, ElementsAre(30, 40, 40));
}

// The copy is made at each start, so what the damage hides since then comes back from the file itself where it can.
TEST_F(StorageTest, DamagedPreferencesAreSetAsideAndRestoredFromTheirCopy) {
    const CapturedLog log;
    Preferences(folder).SetInt("coins", 5);
    const std::string good = *folder.Read("prefs.db");
    // This opening makes the copy that holds coins: at the first one the value had not been set
    // yet.
    EXPECT_FALSE(Preferences(folder).WasRestored());
    std::string flipped = good;
    // An SQLite file begins with "SQLite format 3"; flipping this bit turns the i into an m, so
    // the file is no longer recognised as a database.
    flipped[3] ^= 4;
    // The cases are junk throughout, a spoiled header, a whole first page followed by junk, and a
    // file cut after that page. The numbered names show that a file set aside earlier is not
    // overwritten.
    const std::pair<std::string, const char*> cases[] = {
        {std::string(5000, 'x'), "prefs.db.bad"},
        {flipped, "prefs.db.bad2"},
        {good.substr(0, 4096) + std::string(good.size() - 4096, 'x'), "prefs.db.bad3"},
        {good.substr(0, 4096), "prefs.db.bad4"},
    };
    for (const auto& [damaged, aside] : cases) {
        SCOPED_TRACE(aside);
        folder.Write("prefs.db", damaged);
        Preferences restored(folder);
        EXPECT_TRUE(restored.WasRestored());
        EXPECT_EQ(restored.GetInt("coins"), 5);
        EXPECT_TRUE(folder.Read(aside) == damaged);
    }
    // What was restored is a sound database, so the next opening has nothing to repair.
    EXPECT_FALSE(Preferences(folder).WasRestored());
}

TEST_F(StorageTest, RowsThatADamagedPageHidesComeFromTheCopyAndTheRestFromTheFile) {
    const CapturedLog log;
    // Padding each number to 200 characters spreads the 200 rows over some 40,000 bytes, so that
    // one lost page hides only part of them.
    const auto text = [](int row) { return fmt::format("{:0>200}", row); };
    {
        Preferences preferences(folder);
        const Preferences::Batch together(preferences);
        for (int row = 0; row < 200; ++row) preferences.SetString(fmt::format("row {}", row), text(row));
    }
    // The copy is made as this store opens, before the value is set, so it holds the 200 rows but
    // not this one.
    Preferences(folder).SetInt("Level-Index", 301);
    std::string damaged = *folder.Read("prefs.db");
    // Rounds down to the start of the page: an offset of 21,000 gives 5 * 4096 = 20,480.
    const size_t page = damaged.find(text(100)) / 4096 * 4096;
    damaged.replace(page, 4096, std::string(4096, 'x'));
    folder.Write("prefs.db", damaged);

    const Preferences restored(folder);
    EXPECT_TRUE(restored.WasRestored());
    EXPECT_EQ(restored.GetInt("Level-Index"), 301) << "only the damaged file knows it";
    for (int row = 0; row < 200; ++row) EXPECT_EQ(restored.GetString(fmt::format("row {}", row)), text(row)) << row;
}

TEST_F(StorageTest, MissingPreferencesAreReadFromTheirCopy) {
    const CapturedLog log;
    Preferences(folder).SetInt("coins", 5);
    EXPECT_FALSE(Preferences(folder).WasRestored());
    folder.Delete("prefs.db");
    EXPECT_EQ(Preferences(folder).GetInt("coins"), 5);
    EXPECT_FALSE(DataFolder(scratch.path / "fresh").Exists("prefs.db.bak"));
}

// A file whose table refuses rows would lose every change while the game plays on with what it read.
TEST_F(StorageTest, PreferencesThatRefuseRowsAreSetAsideAndTheirRowsKept) {
    const CapturedLog log;
    // A view can be read but not inserted into, the second table demands a column that a key and
    // value do not fill, and the third takes only integer keys. The third has no rows, so its
    // coins read as 0.
    const struct {
        const char* shape;
        int coins;
    } cases[] = {
        {"CREATE VIEW prefs AS SELECT 'coins' AS key, 5 AS value", 5},
        {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value, since NOT NULL); INSERT INTO prefs VALUES ('coins', 5, 1)",
         5},
        {"CREATE TABLE prefs(key INTEGER PRIMARY KEY, value)", 0},
    };
    for (const auto& [shape, coins] : cases) {
        SCOPED_TRACE(shape);
        // The copy goes too, or coins from the previous round could come back from it.
        for (const char* part : {"prefs.db", "prefs.db.bak"}) folder.Delete(part);
        SQLite::Database(folder.PathOf("prefs.db").string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE).exec(shape);
        Preferences(folder).SetInt("level", 2);
        const Preferences after(folder);
        EXPECT_EQ(after.GetInt("level"), 2);
        EXPECT_EQ(after.GetInt("coins"), coins);
    }
}

TEST(JsonTest, TextsComeBackAsTheyWereWritten) {
    // Member order and the fraction in 3.0 must survive. The last number is 2^53 + 1, which a
    // double would round to 9007199254740992.
    for (const char* text :
         {R"({"z":1,"a":[true,null,-2.5,3.0,1e+30,{}],"m":"\"\\\n\u0001é😀"})", "[]", "9007199254740993"}) {
        EXPECT_EQ(WriteJson(ParseJson(text).value()), text);
    }
    // For a repeated key the last value wins, but it stays at the place of the first.
    EXPECT_EQ(WriteJson(*ParseJson(R"({"a":1,"b":2,"a":3})")), R"({"a":3,"b":2})");
    // The float is written in its own shortest form rather than as the longer double, NaN becomes
    // null, and a byte that is not UTF-8 becomes the replacement character.
    EXPECT_EQ(WriteJson(Value::List{0.1f, NAN, "a\xFF"}), "[0.1,null,\"a\uFFFD\"]");
    EXPECT_EQ(WriteJson({{"a", Value::List{1}}}, 2), "{\n  \"a\": [\n    1\n  ]\n}");
}

TEST(JsonTest, BrokenOrBottomlessTextsAreRefused) {
    // A parser that recursed without a limit could exhaust the stack on 100,000 open brackets.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const char* text : {"", "{", R"({"a":1} x)", "<html>", "1e999", "\"\xFF\"", deep.c_str()}) {
        EXPECT_FALSE(ParseJson(text)) << std::string_view(text).substr(0, 20);
    }
}

TEST(JsonTest, QueriesFallBackWhereNothingFits) {
    const Value answer = *ParseJson(R"({"data":{"uid":"41","big":1e40,"wide":4294967297,"list":[7]}})");
    EXPECT_EQ(answer["data"]["uid"].AsInt(), 41);
    EXPECT_EQ(answer["data"]["list"][0].AsString(), "7");
    // wide is 2^32 + 1, which would become 1 if cut to 32 bits; a number out of range gives the
    // fallback instead.
    for (const char* key : {"big", "wide", "list", "absent"}) EXPECT_EQ(answer["data"][key].AsInt(-1), -1) << key;
    EXPECT_TRUE(answer["no"]["such"][3].IsNull());

    Value nested = answer;
    // The source is a part of the value being overwritten, so it must be taken out before the old
    // contents are released.
    nested = nested["data"];
    EXPECT_EQ(nested, answer["data"]);
}

struct Member {
    int uid = -1;
    std::optional<std::string> name = "nobody";

    static void Describe(auto& self, auto& visit) {
        visit("uid", self.uid);
        visit("name", self.name);
    }
};

struct Team {
    // Stored as its number: the 1 in the next test's text is Closed.
    enum class Entry { Open, Closed } entry = Entry::Open;
    std::optional<Member> leader;
    std::vector<int> scores{9};
    std::map<int, float> weights;
    Value extra;

    static void Describe(auto& self, auto& visit) {
        visit("entry", self.entry);
        visit("leader", self.leader);
        visit("scores", self.scores);
        visit("weights", self.weights);
        visit("extra", self.extra);
    }
};

TEST(JsonTest, RecordsFollowTheirMemberList) {
    const char* text = R"({"entry":1,"leader":{"uid":4,"name":null},"scores":[1,2],"weights":{"10":0.3},"extra":[{}]})";
    Team team;
    ASSERT_TRUE(FromJson(text, team));
    EXPECT_EQ(team.entry, Team::Entry::Closed);
    EXPECT_EQ(team.weights.at(10), 0.3f);
    // The text returns unchanged, so members are written in the order of Describe. The listed
    // scores replace the default 9 instead of joining it.
    EXPECT_EQ(ToJson(team), text);
}

TEST(JsonTest, MembersOfAnotherTypeKeepTheirDefaults) {
    Team team;
    int misfits = 0;
    ASSERT_TRUE(
        FromJson(R"({"entry":null,"leader":{"uid":1e12,"name":[]},"scores":["5",{},6.0],"new":1})", team, &misfits));
    EXPECT_EQ(ToJson(team.leader), R"({"uid":-1,"name":"nobody"})");
    EXPECT_THAT(team.scores, ElementsAre(5, 6));
    // Five things in the text do not match Team: the null entry, the uid, the name, the object
    // among the scores and the unknown member. Only three count as misfits.
    EXPECT_EQ(misfits, 3);
    for (const char* text : {"null", "[]", "nonsense"}) EXPECT_FALSE(FromJson(text, team)) << text;
}

}  // namespace
}  // namespace orvandel
