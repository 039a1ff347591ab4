/*
 * Drives the server at several depths: over its port through the fixture's client, through
 * Api::Serve called directly, as a process of its own that is killed, and piece by piece for the
 * replay guard and the JSON text. Tests about lasting state stop and start the server on the same
 * folder, so what they read afterwards must have come from disk. Tests about concurrency hand Api
 * a clock that blocks; as a request reads the clock inside its transaction, this holds it at a
 * known point while others run. Semaphores, not timing, fix most of these orders.
 */
#include "server/Server.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <semaphore>
#include <thread>

#include "protocol/Encoding.h"
#include "server/DataFolder.h"
#include "server/ServerFixture.h"
#include "server/api/Api.h"
#include "server/api/JsonText.h"
#include "server/api/ReplayGuard.h"
#include "server/store/Database.h"

namespace orvandel {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

// Reads bytes unchanged, as databases and keys need. A file that cannot be opened gives an empty
// string.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Tries a start and returns the reason it was refused. A start that succeeds is undone on return
// and gives "it started", which holds none of the hints looked for; an exception of another type
// passes through and fails the test.
std::string StartFailure(const fs::path& folder, int port = 0) {
    try {
        const server::Server started({.dataFolder = folder, .port = port});
        return "it started";
    } catch (const server::StartError& error) {
        return error.what();
    }
}

using ServerTest = ServerFixture;

TEST_F(ServerTest, RemoteConfigIsCompleteAndFollowsServerJson) {
    Json game = client.Call("GET", "/configs")["data"]["game"];
    EXPECT_EQ(game.size(), 26);
    for (const char* key : {"show_team", "show_turntable", "show_light", "left", "magnet"})
        EXPECT_EQ(game[key], true) << key;

    // Only two of the 26 game settings are overridden. The same two are laid over the defaults
    // read above, so the other 24 must come back as they were.
    server.Reconfigure(
        R"({"remote_config": {"config_version": 7, "game": {"left": false, "rv": "2.0"}, "taichi": {"US": {"10": 0.5}}}})");
    game.update({{"left", false}, {"rv", "2.0"}});
    EXPECT_EQ(client.Call("GET", "/configs")["data"],
              (Json{{"config_version", 7}, {"game", game}, {"taichi", {{"US", {{"10", 0.5}}}}}}));
}

TEST_F(ServerTest, ADeviceIsOnePlayerWhoseProgressComesBack) {
    const TestPlayer player = client.Register({{"gold", 70}, {"level", 9}, {"tip_count", 2}}, "phone");
    EXPECT_THAT(player.Get("/v1/users/0")["data"]["nickname"].get<std::string>(),
                testing::MatchesRegex("[A-Za-z0-9 ]{3,12}"));
    player.Post("/v1/user/modify", {{"nickname", "Ann"}, {"star", 40}, {"freeze_count", 3}, {"treasure_chest", 15}});

    // After the restart nothing can be answered from the memory of the first run.
    server.Stop();
    server.Start();
    const std::string digest = protocol::Md5Hex("phone");
    const Json stored = {{"id", player.id},      {"device_id", digest}, {"nickname", "Ann"}, {"gold", 70},
                         {"level", 9},           {"star", 40},          {"freeze_count", 3}, {"tip_count", 2},
                         {"country_code", "US"}, {"treasure_chest", 15}};
    // Registering a known device logs it in and ignores the progress sent along: level 1 and gold
    // 500 are offered, level 9 and gold 70 come back.
    EXPECT_EQ(client.Call("POST", "/v1/user/register", {{"device_id", digest}, {"level", 1}, {"gold", 500}})["data"],
              stored);
    EXPECT_EQ(player.Get("/v1/users/0")["data"], stored);
}

TEST_F(ServerTest, ATokenMustMatchItsDevice) {
    const TestPlayer ann = client.Register({}, "ann"), bob = client.Register({}, "bob");
    // A sound token is the player's id, a dash and the digest of the device, such as "1-" and 32
    // hex digits.
    const std::string digest = protocol::Md5Hex("ann"), id = std::to_string(ann.id);
    // In turn: nothing, the id alone, an id with an empty digest, a negative id, the digest alone,
    // Bob's id with Ann's digest, an id too large for 64 bits, and a sound token with two
    // characters too many. Both a read and a write must refuse each of them.
    for (const std::string& token :
         {std::string(), id, id + "-", "-1-" + digest, digest, std::to_string(bob.id) + "-" + digest,
          "99999999999999999999-" + digest, ann.token + "00"}) {
        EXPECT_EQ(client.Call("GET", "/v1/leaderboards", {}, token)["code"], 1001) << token;
        EXPECT_EQ(client.Call("POST", "/v1/user/modify", {{"gold", 1}}, token)["code"], 1001) << token;
    }
}

TEST_F(ServerTest, SecretsAreKept) {
    constexpr auto kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;
    // Has to run while the server is up: SQLite normally removes the -wal and -shm files when the
    // last connection closes, and the status of a missing file would not match.
    const auto modes = [&] {
        std::vector<fs::perms> found;
        for (const char* name : {"server.db", "server.db-wal", "server.db-shm", "stamps"})
            found.push_back(fs::status(server.Folder() / name).permissions());
        return found;
    };
    client.Register({{"nickname", "Needle"}}, "phone");
    EXPECT_EQ(modes(), std::vector(4, kOwnerOnly));
    // A database of an older server is narrowed too.
    server.Stop();
    fs::permissions(server.Folder() / "server.db", fs::perms::others_read | fs::perms::group_read,
                    fs::perm_options::add);
    server.Start();
    EXPECT_EQ(modes(), std::vector(4, kOwnerOnly));

    // Stopped first, so that rows still in the write-ahead log are moved into server.db before it
    // is read.
    server.Stop();
    const std::string database = ReadFile(server.Folder() / "server.db"), digest = protocol::Md5Hex("phone");
    // Finding the nickname proves that the player's row is in these bytes; without that, not
    // finding the digest would mean nothing.
    EXPECT_TRUE(database.find("Needle") != database.npos);
    // Looked for both as hex text and as the 16 raw bytes it stands for.
    EXPECT_TRUE(database.find(digest) == database.npos && database.find(*protocol::FromHex(digest)) == database.npos);
    EXPECT_EQ(fs::status(server.Folder() / "private-key.pem").permissions(), kOwnerOnly);
    EXPECT_THAT(ReadFile(server.SettingsPath()), testing::Not(HasSubstr("PRIVATE")));
}

TEST_F(ServerTest, AWriteWaitsForALockThatIsHeldBriefly) {
    const TestPlayer player = NewPlayer();
    // As a reader does for a moment when it finds the log changing under it.
    server::Database other(server.Folder() / "server.db", server::Rights::Write);
    // IMMEDIATE takes the write lock at once, not at the first write, so the lock is held before
    // the request below is sent.
    other.Run("BEGIN IMMEDIATE");
    // Declared after the connection it uses, so it is joined before that connection is destroyed.
    const std::jthread release([&] {
        std::this_thread::sleep_for(300ms);
        other.RollBack();
    });
    EXPECT_EQ(player.Post("/v1/user/modify", {{"gold", 5}})["code"], 0);
    EXPECT_EQ(player.Get("/v1/users/0")["data"]["gold"], 5);
}

TEST_F(ServerTest, EveryBadEnvelopeGetsTheSameAnswer) {
    // This envelope is accepted as it stands, so whatever refuses the copies below is the one
    // character changed in each.
    const std::string sound = client.Seal(TestClient::Compose("GET", "/configs", {}, ""));
    ASSERT_EQ(client.PostBody(Json{{"data", sound}}.dump()).status, 200);
    // The answer to an empty body serves as the yardstick: the others are compared with it whole,
    // not by status alone, so a sender cannot tell which step failed.
    const auto refusal = client.PostBody("");
    EXPECT_EQ(refusal.status, 400);

    // The 15,000 brackets are within the size limit, since they must get this refusal and not the
    // 413 of the last check; they try the parser with deep nesting.
    std::vector<std::string> bodies = {"{", "[]", R"({"data":1})", R"({"data":""})", std::string(15000, '[')};
    // The length, the first block, the last block with its padding, and the session key.
    for (const size_t place : {size_t{0}, size_t{5}, sound.size() - 178, sound.size() - 50}) {
        std::string damaged = sound;
        // Whatever stood there, the new character differs from it: 'A' becomes 'B', and anything
        // else becomes 'A'.
        damaged[place] = damaged[place] == 'A' ? 'B' : 'A';
        bodies.push_back(Json{{"data", damaged}}.dump());
    }
    for (const std::string& body : bodies) EXPECT_EQ(client.PostBody(body), refusal) << body;
    EXPECT_EQ(client.PostBody(std::string(100'000, ' ')).status, 413);
}

TEST_F(ServerTest, EveryAnswerHasItsHeadInOneForm) {
    // Each program, and the benchmark, finds the code first and the masked data as a string.
    EXPECT_EQ(client.PostBody("").body, R"({"code":400,"message":"bad envelope","data":""})");
    const std::string configs = client.Seal(TestClient::Compose("GET", "/configs", {}, ""));
    const std::string served = client.PostBody(Json{{"data", configs}}.dump()).body;
    EXPECT_THAT(served, StartsWith(R"({"code":0,"message":"","data":")"));
    // ordered_json keeps the order code, message, data. Plain Json sorts its keys and would put
    // data before message, so it could not check the order of the text.
    EXPECT_EQ(served,
              nlohmann::ordered_json({{"code", 0}, {"message", ""}, {"data", Json::parse(served)["data"]}}).dump());

    // Inside the envelope a failure has no "data" at all, while a success carries it as an object
    // and not as a string.
    EXPECT_EQ(client.Exchange(TestClient::Compose("GET", "/v1/nowhere", {}, "")),
              R"({"code":404,"message":"no such path"})");
    EXPECT_THAT(client.Exchange(TestClient::Compose("GET", "/configs", {}, "")),
                StartsWith(R"({"code":0,"message":"","data":{)"));
}

TEST_F(ServerTest, ACopiedEnvelopeIsRefusedLikeABadOne) {
    const TestPlayer player = NewPlayer(5);
    // Returns the finished body without sending it, so that the very same bytes can be posted
    // twice.
    const auto sealed = [&](const Json& progress) {
        return Json{{"data", client.Seal(TestClient::Compose("POST", "/v1/user/modify", progress, player.token))}}
            .dump();
    };
    const std::string atLevel5 = sealed({{"level", 5}});
    const std::string registration =
        Json{{"data", client.Seal(TestClient::Compose("POST", "/v1/user/register", {{"device_id", "0"}}, ""))}}.dump();
    const auto refusal = client.PostBody("");
    EXPECT_EQ(client.PostBody(atLevel5).status, 200);
    EXPECT_EQ(client.PostBody(registration).status, 200);
    // Raises the level above the 5 that the copied envelope carries, so a copy that took effect
    // could be seen in the last check.
    player.Post("/v1/user/modify", {{"level", 30}});

    // Neither three days on the server's clock nor a restart may make it accept a body it has
    // already served.
    server.Advance(72h);
    EXPECT_EQ(client.PostBody(atLevel5), refusal);
    EXPECT_EQ(client.PostBody(registration), refusal);
    server.Stop();
    server.Start();
    EXPECT_EQ(client.PostBody(atLevel5), refusal);
    EXPECT_EQ(player.Get("/v1/users/0")["data"]["level"], 30);
}

TEST_F(ServerTest, AWrongClockWorksAsLongAsItIsTheGamesOwn) {
    const TestPlayer player = NewPlayer();
    const auto modify = [&](std::chrono::seconds offset, int gold) {
        Json text = Json::parse(TestClient::Compose("POST", "/v1/user/modify", {{"gold", gold}}, player.token));
        // Overwrites the stamp that Compose put in, as a decimal string of seconds. An offset of
        // -240h, for example, makes the request look ten days old.
        text["tt"] = std::to_string(std::time(nullptr) + offset.count());
        return Json::parse(client.Exchange(text.dump()))["code"];
    };
    // Days behind, set back further, then right again; and without a time stamp nothing is served.
    for (const auto offset : {-240h, -240h, -480h, 0h, 96h}) EXPECT_EQ(modify(offset, 1), 0) << offset.count();
    Json stampless = Json::parse(TestClient::Compose("GET", "/v1/users/0", {}, player.token));
    // Without its stamp the request is refused at the envelope, with HTTP status 400, and not by a
    // code inside a served answer.
    stampless.erase("tt");
    EXPECT_EQ(client.PostBody(Json{{"data", client.Seal(stampless.dump())}}.dump()).status, 400);
}

TEST(ReplayGuardTest, AForgottenEnvelopeStaysRefused) {
    // Room for two envelopes. A third admission pushes out the oldest, and its time stamp stays
    // behind as a floor for its player: from then on, stamps up to that one are refused.
    server::ReplayGuard guard(2);
    constexpr int64_t kAnn = 1, kBob = 2, kAnyone = server::ReplayGuard::kAnyone;
    EXPECT_TRUE(guard.Admit("a", kAnn, 100));
    EXPECT_FALSE(guard.Admit("a", kAnn, 100));
    // An envelope that is remembered is refused whoever is named as its sender, and a later stamp
    // does not help.
    EXPECT_FALSE(guard.Admit("a", kBob, 500));
    EXPECT_TRUE(guard.Admit("b", kAnn, 50));  // A clock set back.
    EXPECT_TRUE(guard.Admit("c", kAnyone, 1));
    // "a" is forgotten now, and with it everything of Ann's up to its time stamp; "b" goes next.
    EXPECT_FALSE(guard.Admit("a", kAnn, 100));
    // With "a" gone Ann's floor is 100, so 99 fails although "d" was never seen, and 101 passes.
    // Admitting "e" pushes out "b", whose lower stamp of 50 does not bring the floor down.
    EXPECT_FALSE(guard.Admit("d", kAnn, 99));
    EXPECT_TRUE(guard.Admit("e", kAnn, 101));
    // Floors are kept for each player: Bob has none yet, so stamp 1 will do. This pushes out "c".
    EXPECT_TRUE(guard.Admit("f", kBob, 1));
    // "b" is no longer remembered and was Ann's, so nothing speaks against it under Bob's name.
    EXPECT_TRUE(guard.Admit("b", kBob, 50));
    EXPECT_FALSE(guard.Admit("b", kAnn, 100));
    // kAnyone gets no floor: "c" was pushed out with stamp 1 and passes again with the same stamp.
    EXPECT_TRUE(guard.Admit("c", kAnyone, 1));
}

TEST(ReplayGuardTest, ItsLogCarriesItAcrossARestart) {
    const ScratchServerFolder folder;
    const fs::path log = folder.Path() / "stamps";
    {
        // The block ends this guard before the next one opens the same log. With room for two, "c"
        // pushes out "a", so the log has to carry a floor of 100 as well as "b" and "c".
        server::ReplayGuard guard(2, log);
        EXPECT_TRUE(guard.Admit("a", 1, 100));
        EXPECT_TRUE(guard.Admit("b", 1, 200));
        EXPECT_TRUE(guard.Admit("c", 1, 300));
    }
    server::ReplayGuard guard(2, log);
    EXPECT_FALSE(guard.Admit("a", 1, 100));  // Forgotten, but its time stamp is not.
    EXPECT_FALSE(guard.Admit("c", 1, 300));  // Still remembered.
    EXPECT_TRUE(guard.Admit("d", 1, 150));   // A clock set back, no further than the memory reaches.
    EXPECT_FALSE(guard.Admit("e", 1, 99));
    EXPECT_EQ(fs::status(log).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(ServerTest, BadInputChangesNothing) {
    const TestPlayer player = NewPlayer();
    // Compared with the state at the end, so a single field that slipped through would show.
    const Json before = player.Get("/v1/users/0");
    // Several values sit just past an edge: 2147483648 is one more than a signed 32-bit integer
    // holds, "ab" has two characters and "thirteen char" has 13, where generated names have 3 to
    // 12.
    const std::pair<const char*, Json> faults[] = {
        {"star", -1},
        {"star", 2147483648},
        {"star", UINT64_MAX},
        {"star", 1.5},
        {"star", "7"},
        {"star", nullptr},
        {"level", 2000000000},
        {"tip_count", {1}},
        {"nickname", "ab"},
        {"nickname", "thirteen char"},
        {"nickname", "<size=9>"},
        {"nickname", 123},
        {"extra", Json::parse(std::string(50, '[') + std::string(50, ']'))},
    };
    // Each bad value travels with a good one, gold 99. The request must fail as a whole, and not
    // store the gold while it drops the rest.
    for (const auto& [name, value] : faults)
        EXPECT_EQ(player.Post("/v1/user/modify", {{"gold", 99}, {name, value}})["code"], 400) << name << value;
    // These are sealed properly, so the envelope is accepted and the fault lies in the text
    // inside. The last one holds the byte 0xff, which never occurs in UTF-8.
    for (const char* text :
         {"", "[]", R"({"od":7})", R"({"od":{"pt":1,"mt":"GET"}})", "{\"od\":{\"pt\":\"\xff\",\"mt\":\"GET\"}}"})
        EXPECT_EQ(Json::parse(client.Exchange(text))["code"], 400) << text;
    EXPECT_EQ(player.Get("/v1/user/modify", {{"gold", 99}})["code"], 404);
    EXPECT_EQ(client.Call("POST", "/v1/user/register", {{"device_id", "x"}})["code"], 400);
    EXPECT_EQ(client.Call("POST", "/v1/user/register", {{"device_id", std::string(32, 'A')}, {"level", -1}})["code"],
              400);

    EXPECT_EQ(player.Get("/v1/users/0"), before);
    // One entry in the ranking: neither refused registration left a player behind.
    EXPECT_EQ(player.Get("/v1/leaderboards")["data"]["player"]["world"]["top"].size(), 1);
}

TEST_F(ServerTest, AFailedStartSaysWhy) {
    const ScratchServerFolder other;
    EXPECT_THAT(StartFailure(other.Path(), server.Port()), HasSubstr("already in use"));
    // A start that fails on the port must not leave a settings file in a folder it never came to
    // use.
    EXPECT_FALSE(fs::exists(other.SettingsPath()));
    // Here the port is left at 0, so it is the folder, in use by the running server, that causes
    // the refusal.
    EXPECT_THAT(StartFailure(server.Folder()), HasSubstr("Another server"));

    // Each text for the settings file is paired with a piece of the message that leads to the
    // fault: a line for broken syntax, the dotted path for a bad value, or the permitted range.
    const std::pair<const char*, const char*> faults[] = {
        {"{\n,", "line 2"},
        {"[]", "object"},
        {R"({"contry": "DE"})", "contry"},
        {R"({"country": "Germany"})", "country"},
        {R"({"remote_config": {"game": {"left": 1}}})", "remote_config.game.left"},
        {R"({"remote_config": {"taichi": {"US": 1}}})", "taichi"},
        {R"({"team_chest": {"seconds": 0}})", "team_chest.seconds"},
        {R"({"star_tournament": {"rewards": [{"gold": -1}]}})", "star_tournament.rewards.gold"},
        {R"({"schedule": {"player": ["team_chest"]}})", "schedule.player"},
        {R"({"ask_cooldown_seconds": 1000000000000})", "\"ask_cooldown_seconds\" must be from 0 to 31622400"},
        {R"({"star_tournament": {"seconds": 18446744073709551615}})", "must be from 1 to 31622400"},
        {R"({"remote_config": {"game": {"banner_ad_show_level": 2147483648}}})", "to 2147483647"},
        {R"({"workers_per_address": 0})", "\"workers_per_address\" must be from 1 to 16"},
        {R"({"connections_per_address": 20000})", "\"connections_per_address\" must be from 1 to 16384"},
        {R"({"trusted_proxies": ["proxy.example"]})", "trusted_proxies"},
    };
    for (const auto& [text, hint] : faults) {
        other.Configure(text);
        EXPECT_THAT(StartFailure(other.Path()), testing::AllOf(HasSubstr("server.json"), HasSubstr(hint)));
    }

    // Sound settings again, or the starts below would fail on the last faulty text and never reach
    // the damaged files.
    other.Configure("{}");
    // The order matters: files damaged in earlier rounds stay damaged, so private-key.pem has to
    // be named while envelope.json is broken too, and server.db while both are.
    for (const char* name : {"envelope.json", "private-key.pem", "server.db"}) {
        // The temporary stream closes at the end of the statement, so the text is on file before
        // the server starts.
        std::ofstream(other.Path() / name) << "damaged";
        EXPECT_THAT(StartFailure(other.Path()), HasSubstr(name));
        // A file that cannot be used is left as it was found, not replaced by a new one.
        EXPECT_EQ(ReadFile(other.Path() / name), "damaged");
    }
}

TEST(JsonTextTest, EscapesOnlyWhatJsonCannotHoldAsItIs) {
    const std::pair<std::string, std::string> cases[] = {
        {"", R"("")"},
        {"Team 7", R"("Team 7")"},
        {"\"quoted\"", R"("\u0022quoted\u0022")"},
        {"a\\b\nc\td", R"("a\u005cb\u000ac\u0009d")"},
        {std::string("x\0y", 3), R"("x\u0000y")"},
        {"\x1f<b>\xc3\xa9</b>", "\"\\u001f<b>\xc3\xa9</b>\""},
    };
    for (const auto& [text, json] : cases) {
        EXPECT_EQ(server::JsonText(text).Text(), json);
        // Reading the text back shows that the escapes are valid JSON and lose nothing.
        EXPECT_EQ(Json::parse(json), Json(text));
    }
}

TEST(ApiTest, AGetPassesAWriterUnlessItHasToWriteItself) {
    // Each attempt at a request reads the clock once, inside its transaction.
    std::counting_semaphore<> attempts(0), resume(0);
    std::atomic<bool> stallNext = false;
    const auto clock = [&] {
        // The exchange takes the flag down as it reads it, so one reading stalls and those after
        // it run through.
        const bool stalls = stallNext.exchange(false);
        // Signals before it stalls; the other way round, begin would wait forever for the write
        // that is being held.
        attempts.release();
        if (stalls) resume.acquire();
        return std::chrono::system_clock::now();
    };
    const ScratchServerFolder folder;
    server::Api api(folder.Path() / "server.db", server::ServerConfig::Parse("{}"), clock);
    const std::string digest = protocol::Md5Hex("phone");
    const auto begin = [&](const char* method, const char* path, const Json& parameters = {}) {
        const std::string request = TestClient::Compose(method, path, parameters, "1-" + digest);
        // The request is captured by value because the task may still be running when begin
        // returns and its locals are gone.
        auto answer = std::async(std::launch::async, [&api, request] { return Json::parse(api.Serve(request)); });
        // Returns only once the request has reached the clock, so the caller knows that its
        // transaction is open.
        attempts.acquire();
        return answer;
    };
    begin("POST", "/v1/user/register", {{"device_id", digest}, {"gold", 1}}).wait();

    stallNext = true;
    auto write = begin("POST", "/v1/user/modify", {{"gold", 2}});
    // Answered while the write of gold 2 is still held, so it must see the 1 that was committed
    // before.
    EXPECT_EQ(begin("GET", "/v1/users/0").get()["data"]["gold"], 1);
    EXPECT_EQ(begin("GET", "/v1/users/messages").get()["code"], 5200);
    // The answer is fetched only after the release below. A request that needs the writer cannot
    // finish while the first write holds it, and a get() here would block for good.
    auto firstActivities = begin("GET", "/v1/activities");
    resume.release();
    EXPECT_EQ(write.get()["code"], 0);
    EXPECT_EQ(firstActivities.get()["data"]["current"].size(), 2);
}

TEST(ApiTest, WritesThatWaitTogetherAreKeptOrUndoneEachAlone) {
    // The first write holds the writer until told, so that the others wait in line behind it and are served together.
    std::binary_semaphore started(0), resume(0);
    std::atomic<bool> stallNext = false;
    const auto clock = [&] {
        if (stallNext.exchange(false)) {
            started.release();
            resume.acquire();
        }
        return std::chrono::system_clock::now();
    };
    const ScratchServerFolder folder;
    server::Api api(folder.Path() / "server.db", server::ServerConfig::Parse("{}"), clock);
    const std::string digest = protocol::Md5Hex("phone"), token = "1-" + digest;
    const auto call = [&](const char* method, const char* path, const Json& parameters, const std::string& caller) {
        const std::string request = TestClient::Compose(method, path, parameters, caller);
        return std::async(std::launch::async, [&api, request] { return Json::parse(api.Serve(request)); });
    };
    call("POST", "/v1/user/register", {{"device_id", digest}, {"level", 2}}, "").wait();

    // Set after the registration has finished, which would otherwise have used up the stall
    // itself.
    stallNext = true;
    auto first = call("POST", "/v1/user/modify", {{"level", 3}}, token);
    // Waits until the first write is inside its transaction; only then are the others sent, so
    // none can get ahead of it.
    started.acquire();
    const std::string newcomer = protocol::Md5Hex("tablet");
    std::vector<std::future<Json>> waiting;
    // The two writes of one player change different things, since those in line may be served in any order.
    waiting.push_back(call("POST", "/v1/user/modify", {{"level", 9}}, token));
    // Refused after its player's row was written.
    waiting.push_back(call("POST", "/v1/user/register", {{"device_id", newcomer}, {"level", -1}}, ""));
    // The right id with the digest of another device, so it must be refused without touching the
    // writes beside it.
    waiting.push_back(call("POST", "/v1/user/modify", {{"level", 7}}, "1-" + protocol::Md5Hex("thief")));
    waiting.push_back(call("POST", "/v1/user/modify", {{"gold", 4}}, token));
    std::this_thread::sleep_for(100ms);  // Long enough for all of them to stand in line.
    resume.release();

    EXPECT_EQ(first.get()["code"], 0);
    std::vector<int> codes;
    for (auto& answer : waiting) codes.push_back(answer.get()["code"]);
    // Codes are in the order of sending, whatever the order of serving: the two sound writes
    // succeed although a refused registration and a false token wait in line with them.
    EXPECT_THAT(codes, testing::ElementsAre(0, 400, 1001, 0));
    // Id 2 is the one the refused newcomer would have had, as the first player has id 1.
    EXPECT_EQ(call("GET", "/v1/users/0", {}, "2-" + newcomer).get()["code"], 1001);
    EXPECT_EQ(call("GET", "/v1/users/0", {}, token).get()["data"]["gold"], 4);
    // The refused newcomer left neither a row nor a place in the rankings.
    EXPECT_EQ(call("POST", "/v1/user/register", {{"device_id", newcomer}, {"level", 4}}, "").get()["data"]["level"], 4);
    const Json board = call("GET", "/v1/leaderboards", {}, token).get()["data"]["player"]["world"]["top"];
    // 9 replaced the 3 of the first write, and 4 is from the newcomer's second try. A 7 would come
    // from the false token, a -1 or a third entry from the refused registration.
    EXPECT_EQ(Column(board, "/level"), Json::array({9, 4}));
}

TEST(ApiTest, AReaderSeesThePlayersOfItsOwnSnapshot) {
    // Each request reads the clock once, inside its transaction; the chosen readings wait there until told.
    std::counting_semaphore<> held(0);
    std::binary_semaphore resumeWrite(0), resumeRead(0);
    // Says which gate the next clock reading waits at: 0 for none, 1 for the write, 2 for the
    // read. Two gates are needed because the write must go on while the read stays held.
    std::atomic<int> holding = 0;
    const auto clock = [&] {
        if (const int kind = holding.exchange(0)) {
            held.release();
            (kind == 1 ? resumeWrite : resumeRead).acquire();
        }
        return std::chrono::system_clock::now();
    };
    const ScratchServerFolder folder;
    server::Api api(folder.Path() / "server.db", server::ServerConfig::Parse("{}"), clock);
    const std::string digest = protocol::Md5Hex("phone"), token = "1-" + digest;
    const auto begin = [&](const char* method, const char* path, const Json& parameters, const std::string& caller,
                           int holds = 0) {
        // Set before the request starts, and for a held request begin waits until it has been
        // taken, so the next call cannot overwrite it.
        holding = holds;
        const std::string request = TestClient::Compose(method, path, parameters, caller);
        auto answer = std::async(std::launch::async, [&api, request] { return Json::parse(api.Serve(request)); });
        if (holds) held.acquire();
        return answer;
    };
    begin("POST", "/v1/user/register", {{"device_id", digest}, {"gold", 1}}, "").wait();

    // The read takes its snapshot while the write is under way, and reads the player once the write is committed.
    auto write = begin("POST", "/v1/user/modify", {{"gold", 2}, {"nickname", "Later"}}, token, 1);
    auto read = begin("GET", "/v1/users/0", {}, token, 2);
    resumeWrite.release();
    // Waiting for the answer makes sure of the commit before the read goes on; releasing both at
    // once would leave their order to chance.
    EXPECT_EQ(write.get()["code"], 0);
    resumeRead.release();
    // The read began before the commit, so it must give gold 1 even if the rows in memory already
    // hold 2.
    EXPECT_EQ(read.get()["data"]["gold"], 1);
    EXPECT_EQ(begin("GET", "/v1/users/0", {}, token).get()["data"]["nickname"], "Later");

    // A write that is refused after it has added its player leaves nobody who can log in.
    const std::string newcomer = protocol::Md5Hex("tablet");
    EXPECT_EQ(begin("POST", "/v1/user/register", {{"device_id", newcomer}, {"level", -1}}, "").get()["code"], 400);
    EXPECT_EQ(begin("GET", "/v1/users/0", {}, "2-" + newcomer).get()["code"], 1001);
}

TEST_F(ServerTest, TheViewsAnswerWordForWordAsTheyDid) {
    // Pinned by digest, from the server before its rows were kept in memory.
    const TestPlayer ann = client.Register({{"level", 30}}, "ann");
    // The digests below cover whole answers, ids and ranks included, so a change in the order or
    // values of this setup changes them.
    const int eagles = ann.CreateTeam("Eagles", {{"description", "We fly"}});
    const TestPlayer bob = client.Register({{"level", 20}}, "bob");
    bob.Join(eagles);
    const TestPlayer cid = client.Register({{"level", 50}}, "cid");
    client.Register({{"level", 45}}, "dan").Join(cid.CreateTeam("Bears"));
    bob.Post("/v1/user/modify", {{"star", 40}, {"level", 21}, {"nickname", "Bobby"}});
    ann.Post("/v1/user/modify", {{"star", 15}});
    cid.Post("/v1/user/modify", {{"star", 7}});
    ann.Post("/v1/users/messages", {{"type", "1"}});

    const struct {
        const char* path;
        Json parameters;
        const char* digest;
    } views[] = {
        {"/v1/users/0", {}, "CC4A95C296A5132BD32B10C8DCEDDEDD"},
        {"/v1/users/teams", {}, "4276616C0C022E71BE8F31AB234E6D3A"},
        {"/v1/leaderboards", {}, "A8C98C1B968171C3B7C8AEAD7BC5BB95"},
        {"/v1/activities", {}, "E160FC07C7F330709CC5D65744730A62"},
        {"/v1/activity/view", {{"activity_id", 1}}, "B84B3FB49040B8EA85426BB0AAEA003C"},
        {"/v1/activity/view", {{"activity_id", 2}}, "93B02BBEF67FC1DD58CAE6FE5AE676D7"},
        {"/v1/users/messages", {}, "8706A9E4079CA030FE39454E14015DB5"},
        {"/v1/users/help-records", {}, "730B10F9CB25D69810F8297CC101FEF4"},
        {"/v1/team/view", {{"team_id", eagles}}, "20A781272DCD7F397A8942AA2EAACABF"},
        {"/v1/team/search", {{"name", "ea"}}, "261373326B7E2CE7BB74FB48EA8AA2AF"},
    };
    for (const auto& [path, parameters, digest] : views) {
        std::string answers;
        // The answers of a member who leads a team, one who joined it and one from the other team
        // are joined in this fixed order, one to a line, and digested as one text.
        for (const TestPlayer* player : {&ann, &bob, &cid})
            answers += client.Exchange(TestClient::Compose("GET", path, parameters, player->token)) + "\n";
        // A digest cannot show what differs, so a failure prints the answers themselves.
        EXPECT_EQ(protocol::Md5Hex(answers), digest) << path << "\n" << answers;
    }
}

TEST(ServerProgramTest, WhatWasAnsweredSurvivesAKill) {
    const ScratchServerFolder folder;
    ServerProcess first(folder);
    TestPlayer player = TestClient(folder.SettingsPath()).Register();
    const int team = player.CreateTeam("Phoenix");
    // Kept as a finished body, to be sent once before the kill and once after.
    const std::string firstGold =
        Json{{"data", player.client.Seal(TestClient::Compose("POST", "/v1/user/modify", {{"gold", 1}}, player.token))}}
            .dump();
    ASSERT_EQ(player.client.PostBody(firstGold).status, 200);
    // Gold moves on to 2, so the copy with gold 1 would be noticed if it were served again.
    player.Post("/v1/user/modify", {{"gold", 2}});
    // SIGKILL cannot be caught, so the server gets no chance to save on its way out: whatever it
    // has answered must be stored already.
    first.End(SIGKILL);

    ServerProcess second(folder);
    // Built again from the settings file, so that it talks to the second process.
    player.client = TestClient(folder.SettingsPath());
    EXPECT_EQ(player.Get("/v1/users/teams")["data"]["id"], team);
    // Nor does it forget what it has served.
    EXPECT_EQ(player.client.PostBody(firstGold).status, 400);
    EXPECT_EQ(player.Get("/v1/users/0")["data"]["gold"], 2);
    // SIGTERM, unlike the kill, lets the server shut down by itself, and it must then exit with 0.
    EXPECT_EQ(second.End(SIGTERM), 0);
}

}  // namespace
}  // namespace orvandel
