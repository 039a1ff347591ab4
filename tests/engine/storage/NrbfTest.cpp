/*
 * Checks the reader and writer of NRBF, the binary format of .NET serialization, with sample
 * files, a described struct, hand-made broken records and random damage. A StoredType tells both
 * directions which classes and members to expect; ReadNrbf and WriteNrbf work on a generic Value,
 * FromNrbf and ToNrbf on a struct with a Describe list. The fixture loads the expected values from
 * a JSON file keyed by sample name, and LayoutOf derives each layout from them.
 */
#include "engine/storage/Nrbf.h"

#include <gmock/gmock.h>

#include "engine/base/Assets.h"
#include "engine/base/Random.h"
#include "engine/storage/Json.h"

namespace orvandel {
namespace {

using namespace std::string_literals;
using enum StoredType::Kind;

std::string Sample(std::string_view name) {
    return Assets::Read((Assets::Root().parent_path() / "test-data/records" / name).string());
}

/// The layout of a sample, taken from its values so that the engine's tests need none of the game's records.
StoredType LayoutOf(const Value& value, std::string_view name) {
    // Looked up by the name of the file or member that holds the object. An unlisted name makes
    // at() throw, so a sample with a new class needs an entry here.
    const std::map<std::string_view, std::string_view> classes = {
        {"ActivityCache.dat", "ActivityManager+DataModel"},
        {"userList", "ActivityManager+UserModel"},
        {"GameEventInfoData.dat", "GameProgressManager+GameEventInfoData"},
        {"GamePreviousSessionData.dat", "GameProgressManager+PreviousSessionData"},
        {"list", "GameProgressManager+CacheChessData"},
        {"GlobalConfig.dat", "GlobalConfig+GlobalConfigModel"},
        {"gameConfig", "GlobalConfig+GameConfigModel"},
        {"userInfo.dat", "UserData"},
        {"userInfo.early.dat", "UserData"},
        {"teamData", "TeamUserLocalData"},
        {"registerData", "UserRegisterData"},
    };
    // These two come first because their values mislead: the map would be taken for a class with
    // members, and the list would get its type from its first element alone.
    if (name == "taichi") return StoredTypeOf<std::map<std::string, std::map<std::string, float>>>();
    if (name == "abVersion") return StoredTypeOf<std::vector<std::optional<std::string>>>();
    // The list's own name is passed on, so the class of its elements is found under that name, as
    // with "userList".
    if (value.IsList()) return {List, {}, {LayoutOf(value[0], name)}};
    if (value.IsNumber()) return {name.size() == 1 ? Single : Int32};
    if (value.IsBool()) return {Bool};
    if (!value.IsObject()) return StoredTypeOf<std::optional<std::string>>();

    const bool isVector = value.Has("x");
    StoredType type{.className = isVector ? "GameProgressManager+V3" : classes.at(name), .valueType = isVector};
    // Parts follow the member order of the JSON, which the byte-for-byte comparison depends on.
    for (const auto& [key, member] : value.Members()) type.parts.emplace_back(LayoutOf(member, key)).memberName = key;
    return type;
}

struct Spot {
    static constexpr std::string_view kStoredName = "Spot";
    static constexpr bool kStoredAsValue = true;
    float x = 0;

    // Since self is deduced, one list serves both for filling a struct and for writing a const
    // one.
    static void Describe(auto& self, auto& visit) { visit("x", self.x); }
};

struct Login {
    static constexpr std::string_view kStoredName = "TeamUserLocalData";
    int uid = -1;

    static void Describe(auto& self, auto& visit) { visit("uid", self.uid); }
};

/// Shares the player record's name and two of its members.
struct Player {
    // Under this name userInfo.early.dat can be read into the struct. The defaults below differ
    // from zero and empty, so a member that the file lacks visibly changes when it is reset.
    static constexpr std::string_view kStoredName = "UserData";
    std::optional<Login> teamData;
    int freezeCount = 6;
    // Needs more than 32 bits, so a value cut to an int would come back as 0.
    int64_t time = 1LL << 40;
    double ratio = 0.1;
    std::string motto = std::string(200, 'm');
    /// Long enough for a length prefix of two bytes, and no more.
    std::optional<std::string> title = std::string(128, 't');
    std::vector<int> scores{1, 2, 3};
    std::vector<Spot> spots{{0.1f}, {-2}};
    std::vector<Login> friends = std::vector<Login>(600);
    std::map<int, std::vector<std::string>> notes{{1, {"a", "a"}}, {2, {}}};
    // Holds a run of two nulls and a single one at the end, which the test below finds written in
    // two different ways.
    std::vector<std::optional<std::string>> abVersion{"1.4", std::nullopt, std::nullopt, "1.5", std::nullopt};

    static void Describe(auto& self, auto& visit) {
        visit("teamData", self.teamData);
        visit("freezeCount", self.freezeCount);
        visit("time", self.time);
        visit("ratio", self.ratio);
        visit("motto", self.motto);
        visit("title", self.title);
        visit("scores", self.scores);
        visit("spots", self.spots);
        visit("friends", self.friends);
        visit("notes", self.notes);
        visit("abVersion", self.abVersion);
    }
};

class NrbfTest : public testing::Test {
protected:
    const Value samples = ParseJson(Sample("values.json")).value();
};

TEST_F(NrbfTest, SamplesAreReadAndWrittenBackByteForByte) {
    ASSERT_EQ(samples.Size(), 6);
    for (const auto& [file, values] : samples.Members()) {
        const StoredType type = LayoutOf(values, file);
        // Bytes after the end of the record must be ignored, as if a shorter record had been
        // written over a longer file.
        EXPECT_EQ(ReadNrbf(Sample(file) + "older bytes", type), values) << file;
        EXPECT_TRUE(WriteNrbf(values, type) == Sample(file)) << file;
    }
}

TEST_F(NrbfTest, EveryKindOfMemberSurvivesAndMissingOnesAreZero) {
    Player player;
    ASSERT_TRUE(FromNrbf(Sample("userInfo.early.dat"), player));
    // Only uid 41 and freezeCount 73 come from the file; the rest shows zero or empty values in
    // place of the struct's defaults.
    EXPECT_EQ(ToJson(player), R"({"teamData":{"uid":41},"freezeCount":73,"time":0,"ratio":0.0,"motto":"","title":null,)"
                              R"("scores":[],"spots":[],"friends":[],"notes":{},"abVersion":[]})");
    EXPECT_TRUE(FromNrbf(ToNrbf(player), player));

    const std::string written = ToNrbf(Player());
    ASSERT_TRUE(FromNrbf(written, player));
    EXPECT_EQ(ToJson(player), ToJson(Player()));
    // Nulls in an array stay nulls, a run of them in one record.
    EXPECT_THAT(written, testing::HasSubstr("\x03"
                                            "1.4\x0D\x02\x06"));
    EXPECT_THAT(written, testing::HasSubstr("\x03"
                                            "1.5\x0A"));
}

// Takes the bytes as they lie in memory, so the lowest comes first on a little-endian host.
std::string Int(int32_t number) { return {reinterpret_cast<const char*>(&number), sizeof number}; }

/// A player record whose one member, of any type, is followed by `rest`.
std::string RecordWith(const std::string& member, const std::string& rest) {
    // The s suffix keeps the leading zero byte, at which a plain literal would end. The member's
    // length goes into a single byte, so the name must stay below 128 characters.
    return "\0"s + Int(1) + Int(-1) + Int(1) + Int(0) + "\x04" + Int(1) + "\x08UserData" + Int(1) +
           static_cast<char>(member.size()) + member + "\x02" + rest + "\x0B";
}

TEST_F(NrbfTest, HostileFilesAreRefusedAndLeaveTheRecordAlone) {
    // nested puts 19,998 objects inside one another. echoes holds one text of 65,536 characters
    // and 19,999 references to it: a file of about 165 kB that would unfold to 20,000 * 65,536
    // bytes, or 1.3 GB.
    std::string nested,
        echoes = "\x11" + Int(4) + Int(20'000) + "\x06" + Int(5) + "\x80\x80\x04" + std::string(65536, 'x');
    for (int i = 2; i < 20'000; ++i) nested += "\x01" + Int(i) + Int(1);
    for (int i = 1; i < 20'000; ++i) echoes += "\x09" + Int(5);
    const std::string pair = "\x04" + Int(3) + "\x01P" + Int(1) + "\x05value\x02";
    const std::string dictionary = "\x04" + Int(2) +
                                   "\x01"
                                   "D" +
                                   Int(1) + "\x0DKeyValuePairs\x02\x10" + Int(6) + Int(1) + pair;

    const std::pair<const char*, std::string> cases[] = {
        {"another class", Sample("GlobalConfig.dat")},
        {"a cycle", RecordWith("teamData", "\x09" + Int(1))},
        {"an array in itself", RecordWith("scores", "\x10" + Int(2) + Int(1) + "\x09" + Int(2))},
        {"a dangling reference", RecordWith("motto", "\x09" + Int(7))},
        {"two billion nulls", RecordWith("scores", "\x10" + Int(2) + Int(INT32_MAX) + "\x0E" + Int(INT32_MAX))},
        {"a negative length", RecordWith("scores", "\x10" + Int(2) + Int(-1))},
        {"an endless text", RecordWith("motto", "\x06" + Int(2) + "\xFF\xFF\xFF\xFF\x07")},
        {"endless nesting", RecordWith("unknown", nested + "\x0A")},
        {"one text a gigabyte over", RecordWith("notes", dictionary + echoes)},
    };
    Player player;
    for (const auto& [name, bytes] : cases) EXPECT_FALSE(FromNrbf(bytes, player)) << name;
    // The default is still there after all the refusals: a failed read changes nothing.
    EXPECT_EQ(player.freezeCount, 6);

    // The hand-made records are sound but for their one fault.
    EXPECT_TRUE(FromNrbf(RecordWith("unknown", "\x09" + Int(1)), player));
    ASSERT_TRUE(
        FromNrbf(RecordWith("notes", dictionary + "\x11" + Int(4) + Int(1) + "\x06" + Int(5) + "\x01x"), player));
    // The hand-made pair has a value but no key, so the key reads as 0.
    EXPECT_EQ(ToJson(player.notes), R"({"0":["x"]})");
}

TEST_F(NrbfTest, FuzzedFilesAreRefusedOrReadAsARecordThatCanBeSavedAgain) {
    Random random(3);
    for (const auto& [file, values] : samples.Members()) {
        const StoredType type = LayoutOf(values, file);
        const std::string whole = Sample(file);
        // Takes at most about 300 cuts per file: for 3,000 bytes the step is 1 + 10 = 11. No
        // proper beginning of a file may pass for a whole one.
        for (size_t size = 0; size < whole.size(); size += 1 + whole.size() / 300) {
            ASSERT_FALSE(ReadNrbf(whole.substr(0, size), type)) << file << " cut at " << size;
        }
        for (int round = 0; round < 500; ++round) {
            std::string bytes = whole;
            for (int change = random.Range(1, 4); change > 0; --change) {
                const size_t place = random.Next() % bytes.size();
                const int kind = random.Range(0, 4);
                if (kind == 0) bytes[place] = static_cast<char>(random.Next());
                if (kind == 1) bytes[place] = static_cast<char>(random.Range(0, 18));
                if (kind == 2) bytes.erase(place, random.Range(1, 6));
                // Inserts a piece of the same file, so that genuine records turn up where they do
                // not belong.
                if (kind == 3) bytes.insert(place, whole, random.Next() % whole.size(), random.Range(1, 20));
            }
            if (const auto read = ReadNrbf(bytes, type)) {
                // Damage may leave a readable file, whose values must then survive another round.
                // They are compared as JSON because a damaged float can be NaN, which does not
                // equal itself but is written as null.
                ASSERT_EQ(ToJson(ReadNrbf(WriteNrbf(*read, type), type)), WriteJson(*read)) << file << " " << round;
            }
        }
    }
}

}  // namespace
}  // namespace orvandel
