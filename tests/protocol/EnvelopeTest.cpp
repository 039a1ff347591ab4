#include "protocol/Envelope.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <random>

namespace orvandel::protocol {
namespace {

class EnvelopeTest : public testing::Test {
protected:
    const std::string request = R"({"od":{"pt":"/configs"},"tt":"1"})";
    const RsaKey key = RsaKey::Generate();
    EnvelopeSettings settings{key.PublicPem(), "pearl", std::string(kBase64Alphabet), "wxyz", 90, 165, 21,
                              "\x01\x80\xff"};
};

// The expected texts were worked out with the openssl command and a script, not with this code.
TEST_F(EnvelopeTest, MatchesKnownTexts) {
    const std::pair<size_t, std::string> dataParts[] = {
        {21,
         "xTacd2NdPIz0kSSFARTcm1euuZUD5LOtSYiPuEDsfPZzVrgnwaXGeXe2xuk+NbqSI4pqUSENn1pGX78vJeI6/97WqqACjENuuvx+D8H/"
         "1oyk"},
        {200,
         "xTe0dsde6I08kjSFuRaQmiOviZZr5lKdI2ENPZz3WSZFAlzfv1cuuyUB4LI7rv1L3YrUjqu6oEAA7ox8QPducrtW/rh8Jg/"
         "DwaX9x9Z6jXSk"},
    };
    for (const auto& [headLength, dataPart] : dataParts) {
        settings.headLength = headLength;
        const std::string envelope = RequestSealer(settings).Seal(request, "0123456789abcdefghijABCDEFGHIJKL");
        EXPECT_EQ(envelope.substr(0, envelope.size() - 172), "Cs" + dataPart);
    }
    EXPECT_EQ(MaskAnswer(settings, R"({"é":1})"), "eqI8qKLFMP0=");
    EXPECT_EQ(UnmaskAnswer(settings, "eqI8qKLFMP0="), R"({"é":1})");
    EXPECT_EQ(UnmaskAnswer(settings, ""), "");
    for (const char* data : {"abc", "ab c", "a=bc", "a===", "===="}) EXPECT_FALSE(UnmaskAnswer(settings, data)) << data;
    EXPECT_EQ(Md5Hex("abc"), "900150983CD24FB0D6963F7D28E17F72");
}

TEST_F(EnvelopeTest, AnAnswerOfAnyLengthTakesTheMaskByteAfterByte) {
    for (const size_t length : {1, 2, 3, 255, 256, 257, 1000, 70'001}) {
        std::string repeated;
        while (repeated.size() < length) repeated += settings.answerMask;
        repeated.resize(length);
        EXPECT_EQ(FromBase64(MaskAnswer(settings, std::string(length, '\0'))), repeated) << length;
        const std::string answer(length, 'a');
        EXPECT_EQ(UnmaskAnswer(settings, MaskAnswer(settings, answer)), answer) << length;
    }
}

TEST_F(EnvelopeTest, OpensWhatWasSealedAtEveryLength) {
    settings = EnvelopeSettings::Generate(key.PublicPem());
    const RequestSealer sealer(settings);
    const RequestOpener opener(settings, RsaKey::FromPrivatePem(key.PrivatePem()));
    for (std::string text; text.size() < 70; text += static_cast<char>(text.size() * 7))
        EXPECT_EQ(opener.Open(sealer.Seal(text)), text);
    EXPECT_NE(sealer.Seal(request).substr(0, 40), sealer.Seal(request).substr(0, 40));
}

TEST_F(EnvelopeTest, RefusesAnotherKeyOrSalt) {
    const std::string envelope = RequestSealer(settings).Seal(request);
    EXPECT_FALSE(RequestOpener(settings, RsaKey::Generate()).Open(envelope));
    settings.salt = "coral";
    EXPECT_FALSE(RequestOpener(settings, key).Open(envelope));
}

TEST_F(EnvelopeTest, DamagedEnvelopesNeverOpenAsSomethingElse) {
    const RequestOpener opener(settings, key);
    const std::string sound = RequestSealer(settings).Seal(request, std::string(32, 'k'));
    for (size_t length = 0; length < sound.size(); ++length) EXPECT_FALSE(opener.Open(sound.substr(0, length)));

    // With the sound key, a data part of one or two blocks is too short for its signature.
    const size_t keyLength = settings.lengthAlphabet.find(sound[0]) * 64 + settings.lengthAlphabet.find(sound[1]);
    for (const size_t blocks : {1, 2, 3}) {
        std::string digits = ToBase64(std::string(blocks * kAesBlock, 'd'));
        const size_t padding = std::erase(digits, '=');
        EXPECT_FALSE(opener.Open(sound.substr(0, 2) + settings.paddingMarkers[padding] + digits +
                                 sound.substr(sound.size() - keyLength)))
            << blocks;
    }

    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round) {
        std::string damaged = sound;
        for (int edits = 1 + random() % 3; edits > 0 && !damaged.empty(); --edits) {
            const size_t at = random() % damaged.size();
            switch (random() % 5) {
                case 0: damaged[at] = static_cast<char>(random()); break;
                case 1: damaged.erase(at, random() % 65); break;
                case 2: damaged.insert(at, damaged.substr(random() % damaged.size(), 64)); break;
                case 3: damaged[at % 3] = kBase64Alphabet[random() % 64]; break;
                default: damaged[at] = kBase64Alphabet[random() % 64];
            }
        }
        // An edit may change nothing, or only the unused bits of a last Base64 digit.
        EXPECT_EQ(opener.Open(damaged).value_or(request), request) << damaged;
    }
}

TEST_F(EnvelopeTest, SettingsSurviveJsonAndBadOnesAreNamed) {
    EXPECT_EQ(EnvelopeSettings::FromJson(settings.ToJson()), settings);
    const std::pair<const char*, nlohmann::ordered_json> faults[] = {
        {"salt", 5},
        {"length_alphabet", "abc"},
        {"padding_markers", "aabc"},
        {"first_byte_mask", 256},
        {"head_length", -1},
        {"answer_mask", ""},
        {"answer_mask", "0g"},
        {"public_key", nullptr},
        {"public_key", "AAAA"},
    };
    for (const auto& fault : faults) {
        auto json = settings.ToJson();
        json[fault.first] = fault.second;
        EXPECT_THAT([&] { EnvelopeSettings::FromJson(json); },
                    testing::ThrowsMessage<ProtocolError>(testing::HasSubstr(fault.first)));
    }
    for (const char* pem : {"", "AAAA", "-----BEGIN PUBLIC KEY-----\n?\n-----END PUBLIC KEY-----"}) {
        settings.publicKey = pem;
        EXPECT_THROW(RequestSealer{settings}, ProtocolError);
    }
}

}  // namespace
}  // namespace orvandel::protocol
