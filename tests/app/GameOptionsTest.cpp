/*
 * Writes settings files with members changed or taken out, loads them through `GameOptions` and
 * checks which are accepted. Bad ones must throw a `FatalError` whose message names the member at
 * fault, so that a user knows what to mend. Good ones must load without throwing.
 */
#include "app/GameOptions.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/base/Assets.h"
#include "engine/storage/Json.h"
#include "harness/Harness.h"
#include "protocol/Ciphers.h"
#include "protocol/EnvelopeSettings.h"

namespace orvandel {
namespace {

class SettingsFileTest : public testing::Test {
protected:
    /// The settings that the server writes, with `changes` laid over them; a null change removes the member.
    Value Load(const Value& changes) {
        Value settings = {{"api_url", "http://127.0.0.1:8470"},
                          {"team_api_url", "http://localhost:8470"},
                          {"envelope", *ParseJson(envelope)}};
        // A null never reaches the file: `{"api_url", Value()}` yields settings without `api_url`.
        for (const auto& [name, value] : changes.Members()) {
            if (value.IsNull())
                settings.Remove(name);
            else
                settings[name] = value;
        }
        scratch.files.Write("settings.json", WriteJson(settings));
        return GameOptions{.settings = (scratch.files.Path() / "settings.json").string()}.Settings();
    }

    // Holds a real generated key, so that the unchanged settings are valid. It is kept as text and
    // parsed anew in each `Load`, so one case cannot alter the next.
    const std::string envelope =
        protocol::EnvelopeSettings::Generate(protocol::RsaKey::Generate().PublicPem()).ToJson().dump();
    Harness scratch;
};

TEST_F(SettingsFileTest, AnAddressOrEnvelopeOfTheWrongShapeIsNamed) {
    // The PEM markers are intact but there is no key between them, so a check of the markers alone
    // would let it through.
    const Value badKey = [&] {
        Value bad = *ParseJson(envelope);
        bad["public_key"] = "-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----";
        return bad;
    }();
    // Port 99999 is above the highest, 65535. The two a.test addresses are each valid, but the one
    // ending in 847 is a prefix of the one ending in 8470.
    const struct {
        Value changes;
        // The quotes are part of what is searched for: with them, "api_url" is not found inside
        // "team_api_url".
        std::string_view named;
    } cases[] = {
        {{{"api_url", "not a url"}}, "\"api_url\""},
        {{{"api_url", "file:///etc/passwd"}}, "\"api_url\""},
        {{{"api_url", "ftp://example.com"}}, "\"api_url\""},
        {{{"team_api_url", "httpx://localhost:8470"}}, "\"team_api_url\""},
        {{{"team_api_url", "http://localhost:8470/v1"}}, "\"team_api_url\""},
        {{{"team_api_url", "http://localhost:99999"}}, "\"team_api_url\""},
        {{{"api_url", "http://"}}, "\"api_url\""},
        {{{"api_url", 8470}}, "\"api_url\""},
        {{{"envelope", Value()}}, "\"envelope\""},
        {{{"api_url", "http://a.test:847"}, {"team_api_url", "http://a.test:8470"}}, "begin one with the other"},
        {{{"envelope", badKey}}, "\"public_key\""},
    };
    for (const auto& [changes, named] : cases)
        EXPECT_THAT([&] { Load(changes); }, testing::ThrowsMessage<FatalError>(testing::HasSubstr(std::string(named))))
            << WriteJson(changes);
}

TEST_F(SettingsFileTest, TakesWhatTheServerWritesAndAnyUsableBase) {
    // Two equal addresses are allowed, although one then begins with the other. Either address may
    // be absent, and so may all three members together.
    const Value fits[] = {
        Value::Object{},
        {{"api_url", "https://play.example.org"}, {"team_api_url", "https://play.example.org"}},
        {{"api_url", "http://[::1]:8470"}, {"team_api_url", Value()}},
        {{"api_url", Value()}, {"team_api_url", Value()}, {"envelope", Value()}},
    };
    for (const Value& changes : fits) EXPECT_NO_THROW(Load(changes)) << WriteJson(changes);
}

}  // namespace
}  // namespace orvandel
