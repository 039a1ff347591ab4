/*
 * Creates, reads and writes the values that both ends of the protocol share. `FromJson` checks
 * each member through a small helper that either returns a usable value or throws with the
 * member's name, so settings read this way fit what the envelope code expects of them. `ToJson`
 * writes the same member names, and `Generate` draws new values but takes the public key as it is
 * given.
 */
#include "protocol/EnvelopeSettings.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "protocol/Ciphers.h"
#include "protocol/Encoding.h"

namespace orvandel::protocol {
namespace {

using Json = nlohmann::ordered_json;

// Being `[[noreturn]]`, it lets callers go on using a member after the check without an else
// branch.
[[noreturn]] void Refuse(const char* name, std::string_view expected) {
    throw ProtocolError(fmt::format("the envelope setting \"{}\" must be {}", name, expected));
}

std::string Text(const Json& object, const char* name) {
    const auto member = object.find(name);
    if (member == object.end() || !member->is_string()) Refuse(name, "a text");
    return member->get<std::string>();
}

// A character counts as repeated when `find` meets it earlier: in "ABCA" the last one is found at
// 0 and not at 3. Repeats must be refused because the opener turns a character back into its
// position.
std::string Alphabet(const Json& object, const char* name, size_t size) {
    const std::string text = Text(object, name);
    bool usable = text.size() == size;
    for (size_t i = 0; i < text.size(); ++i)
        usable = usable && text.find(text[i]) == i && text[i] >= ' ' && text[i] <= '~';
    if (!usable) Refuse(name, fmt::format("{} different ASCII characters", size));
    return text;
}

std::string PublicKey(const Json& object, const char* name) {
    std::string pem = Text(object, name);
    try {
        // The parsed key is thrown away, as only the parse matters here. The error is replaced by
        // one that names the setting.
        RsaKey::FromPublicPem(pem);
    } catch (const ProtocolError&) {
        Refuse(name, "an RSA public key in PEM");
    }
    return pem;
}

int Number(const Json& object, const char* name, int most) {
    const auto member = object.find(name);
    // The range is checked on 64 bits before narrowing, so a large number is refused and not cut
    // down to one that fits.
    if (member == object.end() || !member->is_number_integer() || member->get<int64_t>() < 0 ||
        member->get<int64_t>() > most)
        Refuse(name, fmt::format("a whole number from 0 to {}", most));
    return member->get<int>();
}

// `count` may not exceed the number of different characters in `alphabet`, or `left` would run
// empty. Drawing 64 from the 64 Base64 digits gives a random ordering of them all.
std::string DrawWithoutRepeats(size_t count, std::string_view alphabet) {
    std::string left(alphabet), drawn;
    while (drawn.size() < count) {
        drawn += RandomText(1, left);
        std::erase(left, drawn.back());
    }
    return drawn;
}

}  // namespace

EnvelopeSettings EnvelopeSettings::Generate(std::string publicKey) {
    const std::string masks = RandomBytes(2);
    return {.publicKey = std::move(publicKey),
            .salt = RandomText(5, kLetters),
            .lengthAlphabet = DrawWithoutRepeats(64, kBase64Alphabet),
            .paddingMarkers = DrawWithoutRepeats(4, kLetters),
            .firstByteMask = static_cast<uint8_t>(masks[0]),
            .lastByteMask = static_cast<uint8_t>(masks[1]),
            .headLength = 64,
            .answerMask = RandomBytes(32)};
}

EnvelopeSettings EnvelopeSettings::FromJson(const Json& envelope) {
    const auto answerMask = FromHex(Text(envelope, "answer_mask"));
    // An empty mask is refused, since masking with it would leave answers unchanged.
    if (!answerMask || answerMask->empty()) Refuse("answer_mask", "one or more bytes in hexadecimal");
    return {.publicKey = PublicKey(envelope, "public_key"),
            .salt = Text(envelope, "salt"),
            .lengthAlphabet = Alphabet(envelope, "length_alphabet", 64),
            .paddingMarkers = Alphabet(envelope, "padding_markers", 4),
            .firstByteMask = static_cast<uint8_t>(Number(envelope, "first_byte_mask", 255)),
            .lastByteMask = static_cast<uint8_t>(Number(envelope, "last_byte_mask", 255)),
            .headLength = static_cast<size_t>(Number(envelope, "head_length", 1'000'000)),
            .answerMask = *answerMask};
}

Json EnvelopeSettings::ToJson() const {
    // The mask is raw bytes and may not be valid UTF-8, which JSON text requires, so it travels as
    // hexadecimal.
    return {{"public_key", publicKey},           {"salt", salt},
            {"length_alphabet", lengthAlphabet}, {"padding_markers", paddingMarkers},
            {"first_byte_mask", firstByteMask},  {"last_byte_mask", lastByteMask},
            {"head_length", headLength},         {"answer_mask", ToHex(answerMask)}};
}

}  // namespace orvandel::protocol
