// What a hostile server can put into the player's state.
#include "core/config/GlobalConfig.h"
#include "core/data/CoinsManager.h"
#include "core/data/GameConfigKey.h"
#include "core/data/GameUserData.h"
#include "core/net/RequestApiManager.h"
#include "social/activities/ActivityReplies.h"
#include "support/GameTest.h"
#include "support/ScriptedServer.h"
#include "teams/protocol/TeamReplies.h"

namespace orvandel {
namespace {

// The largest and least `int` stand for the worst a count can be. Adding one to the first or
// negating the second would overflow, so neither may reach the player's record as it is.
constexpr int kHuge = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();

// Parses `text` as a `Reply` and writes it back as JSON, so whatever the reading clamps, fills in
// or keeps shows in a single string. If the text does not parse, `value()` throws and the test
// fails, rather than comparing an empty reply.
template <class Reply>
std::string Read(std::string_view text) {
    return WriteJson(ToValue(RequestApiManager::JsonDeserializeObject<Reply>(text).value()));
}

// Counts move to the nearer end of their range: gold 2147483647 becomes 100000000 and freeze_count
// -3 becomes 0. Codes and ids are labels, so -7 and -5 come back unchanged. A field that the
// answer leaves out appears with its default, such as code -1 in the help row.
TEST(AnswerBoundsTest, CountedNumbersAreHeldToTheirRangeAndLabelsAreKept) {
    const struct {
        // A row holds its own instantiation of `Read`, which lets one table mix replies of
        // different types.
        std::string (*read)(std::string_view);
        std::string_view answer, expected;
    } cases[] = {
        {Read<ReplyWith<RecieveResponse>>, R"({"code":0,"data":{"gold":2147483647,"freeze_count":-3,"tip_count":5}})",
         R"({"code":0,"message":"","data":{"gold":100000000,"freeze_count":0,"tip_count":5}})"},
        {Read<ActivityReplies::GetReward>,
         R"({"code":0,"data":{"gold":-1,"tip_count":1e9,"freeze_count":-2147483648}})",
         R"({"code":0,"message":"","data":{"gold":0,"tip_count":100000,"freeze_count":0}})"},
        {Read<ReplyWith<TeamInfoResponse>>,
         R"({"code":-7,"data":{"id":-5,"level":2147483647,"max_member":-2,"members":[{"id":2147483647,"help":-9}]}})",
         R"({"code":-7,"message":"","data":{"id":-5,"name":"","description":"","level":1000000,"badge_id":0,)"
         R"("current_member":0,"max_member":0,"help":0,"required_level":0,"status":false,"country_code":null,)"
         R"("members":[{"id":2147483647,"nickname":"","help":0,"level":0,"job":0}]}})"},
        {Read<ReplyWith<HelpResponse>>, R"({"data":{"next_time":1e300}})",
         R"({"code":-1,"message":"","data":{"next_time":2147483647.0}})"},
        {Read<ActivityReplies::PersonList>,
         R"({"code":0,"data":{"activity":{"end_time":-1},"activity_data":[{"rank":-4,"star":2147483647}]}})",
         R"({"code":0,"message":"","data":{"activity":{"id":0,"type":0,"start_time":0,"end_time":0,)"
         R"("has_participated_in":false},"activity_data":[{"rank":0,"star":100000000,"user":{"id":0,"nickname":"",)"
         R"("country_code":""},"reward":{"gold":0,"tip_count":0,"freeze_count":0}}],"has_award":false,)"
         R"("has_receive_award":false}})"},
    };
    for (const auto& [read, answer, expected] : cases) EXPECT_EQ(read(answer), expected) << answer;
}

class HostileServerTest : public GameTest {
protected:
    // The fixture is complete before this member is built, and `Start` is left to the test body,
    // so answers can be scripted before the game asks for them.
    ScriptedServer server{*this};
};

TEST_F(HostileServerTest, ARestoreFromExtremeNumbersLeavesACountableRecord) {
    server.Answer("/v1/user/register", {{"code", 0},
                                        {"data",
                                         {{"id", 7},
                                          {"nickname", "Robin"},
                                          {"gold", kHuge},
                                          {"level", kHuge},
                                          {"tip_count", -5},
                                          {"freeze_count", kLeast},
                                          {"treasure_chest", kHuge}}}});
    server.Configure({{"show_team", true}, {"interstitial_ad_interval", kLeast}, {"banner_ad_show_level", kHuge}});
    Start({.level = 1});
    // Without a login the answer's numbers would not have reached the record, and the bounds below
    // would prove nothing.
    ASSERT_TRUE(GameUserData::Instance().HasLogin());

    const UserData& record = GameUserData::Instance().data;
    EXPECT_EQ(CoinsManager::Instance().Coins(), 100'000'000);
    EXPECT_GE(record.autoTipCount, 0);
    EXPECT_GE(record.freezeCount, 0);
    EXPECT_EQ(App::Prefs().GetInt(GameConfigKey::LOCALKEY_LevelBox, 0), 1'000'000);
    // The two settings leave their range at opposite ends: the least `int` rises to 0 and the
    // largest falls to 1,000,000.
    EXPECT_EQ(GlobalConfig::GetGameConfig().interstitial_ad_interval, 0);
    EXPECT_EQ(GlobalConfig::GetGameConfig().banner_ad_show_level, 1'000'000);

    // The level stops at 1,000,000, which leaves room to count on: one pass makes it 1,000,001,
    // where the largest `int` would overflow.
    ASSERT_EQ(Hub().maxLevelID, 1'000'000);
    Hub().GamePass();
    EXPECT_EQ(Hub().maxLevelID, 1'000'001);
}

}  // namespace
}  // namespace orvandel
