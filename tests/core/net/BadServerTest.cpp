/*
 * Starts the game with failing requests, then with answers that are not JSON, then with requests
 * held back, and expects the home page after each start.
 */
#include "support/GameTest.h"
#include "support/ScriptedServer.h"

namespace orvandel {
namespace {

class BadServerTest : public GameTest {};

TEST_F(BadServerTest, TheGameReachesHomeWhateverTheServerDoes) {
    ScriptedServer scripted(*this);
    for (const char* path : {"/configs", "/v1/user/register"}) scripted.Fail(path);
    Start();
    EXPECT_TRUE(WaitForHome()) << "down";

    for (const char* path : {"/configs", "/v1/user/register"}) scripted.AnswerText(path, "\xff{nonsense");
    Restart();
    EXPECT_TRUE(WaitForHome()) << "talking nonsense";
    // Two starts made two requests, so neither bad reply led to another try.
    EXPECT_EQ(scripted.RequestsTo("/configs").size(), 2u);

    http.held = true;
    Restart();
    EXPECT_TRUE(WaitForHome()) << "silent";
}

}  // namespace
}  // namespace orvandel
