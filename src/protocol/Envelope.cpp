/*
 * Seals requests into envelopes, opens them again, and masks answers. Sealing appends a salted
 * digest, encrypts with AES under a key derived from the session key, garbles the result, and
 * joins it with the RSA-encrypted session key behind a two-digit length. Opening undoes these
 * steps in reverse and returns nothing when the form or the digest does not match. Both sides must
 * hold equal `EnvelopeSettings`, since the alphabets, masks and salt all come from there. Answers
 * use no encryption here, just a repeated XOR mask and Base64.
 */
#include "protocol/Envelope.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace orvandel::protocol {
namespace {

constexpr size_t kSessionKeyLength = 32;
// The length of the hexadecimal digest that `Signature` returns.
constexpr size_t kSignatureLength = 32;

/// Each byte XORed with its own position.
std::string XorStr(std::string_view text) {
    std::string bytes(text);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= static_cast<char>(i);
    return bytes;
}

// The AES key is the session key after `XorStr`, and the iv is the second half of that same key.
// `key` must stay declared before `iv`, which is computed from it. A session key of 32 characters
// gives the 32 and 16 bytes that AES needs.
struct AesSecret {
    explicit AesSecret(std::string_view sessionKey) : key(XorStr(sessionKey)), iv(key.substr(kAesBlock)) {}

    std::string key, iv;
};

std::string EncryptStringToBytes_Aes(std::string text, const AesSecret& secret) {
    // Between 1 and 16 bytes are added, each holding the count: 45 bytes get three bytes of value
    // 3, and 48 bytes get a whole block of 16s. There is thus always a last byte that tells the
    // opener how much to remove.
    const size_t padding = kAesBlock - text.size() % kAesBlock;
    return AesEncrypt(secret.key, secret.iv, text.append(padding, static_cast<char>(padding)));
}

std::string Signature(const EnvelopeSettings& settings, std::string_view request) {
    return Md5Hex(std::string(request) + settings.salt);
}

// XOR undoes itself, so the same call masks and unmasks. `bytes` must not be empty; sealing passes
// at least 48 bytes and opening checks the size first.
void MaskEnds(const EnvelopeSettings& settings, std::string& bytes) {
    bytes.front() ^= static_cast<char>(settings.firstByteMask);
    bytes.back() ^= static_cast<char>(settings.lastByteMask);
}

/// Where the scramble moves byte `i` of a head of `length` bytes: the halves interleave and a middle byte goes last.
size_t ScrambledPlace(size_t i, size_t length) {
    // For a length of 5, places 0 to 4 go to 0, 2, 4, 1, 3, so "abcde" becomes "adbec". An even
    // length has no middle byte.
    const size_t half = length / 2;
    if (i < half) return 2 * i;
    return i < length - half ? length - 1 : 2 * (i - (length - half)) + 1;
}

std::string RawDataGarble(const EnvelopeSettings& settings, std::string bytes) {
    // The ends are masked before the scramble, so `RawDataUngarble` has to unscramble first. The
    // head is copied because its bytes are overwritten while others are still to be read; data
    // shorter than `headLength` is scrambled whole.
    MaskEnds(settings, bytes);
    const std::string head = bytes.substr(0, settings.headLength);
    for (size_t i = 0; i < head.size(); ++i) bytes[ScrambledPlace(i, head.size())] = head[i];
    return bytes;
}

std::string RawDataUngarble(const EnvelopeSettings& settings, std::string bytes) {
    const std::string head = bytes.substr(0, settings.headLength);
    for (size_t i = 0; i < head.size(); ++i) bytes[i] = head[ScrambledPlace(i, head.size())];
    MaskEnds(settings, bytes);
    return bytes;
}

/// Base64 with a marker in front in place of the padding behind.
std::string MapEqualSign(const EnvelopeSettings& settings, std::string_view bytes) {
    std::string digits = ToBase64(bytes);
    const size_t padding = std::erase(digits, '=');
    return settings.paddingMarkers[padding] + digits;
}

std::optional<std::string> UnmapEqualSign(const EnvelopeSettings& settings, std::string_view text) {
    const size_t padding = text.empty() ? std::string::npos : settings.paddingMarkers.find(text.front());
    // This also catches empty text and unknown markers, for which `padding` is `npos`. The fourth
    // marker is refused, as Base64 never has three "=".
    if (padding > 2) return std::nullopt;
    return FromBase64(std::string(text.substr(1)).append(padding, '='));
}

/// The two digits in front tell the reader how much of the end is the key part.
std::string JoinStr(const EnvelopeSettings& settings, const std::string& dataPart, const std::string& keyPart) {
    const std::string& digits = settings.lengthAlphabet;
    // A 1024-bit key seals to 128 bytes, which makes 171 digits and a marker. 172 is 2 * 64 + 44,
    // so the prefix is the digits at 2 and 44. Two digits can express at most 4095.
    return std::string{digits[keyPart.size() / 64], digits[keyPart.size() % 64]} + dataPart + keyPart;
}

std::string ApplyAnswerMask(const EnvelopeSettings& settings, std::string bytes) {
    const std::string_view mask = settings.answerMask;
    if (mask.empty()) return bytes;
    // Whole turns of a mask repeated to some length, so that many bytes are taken at once, and eight at a time.
    std::string turn(mask);
    while (turn.size() < 256 && turn.size() < bytes.size()) turn += mask;
    // Each stretch starts at a multiple of the mask's length, so `turn[i]` lines up with the mask
    // throughout.
    for (size_t start = 0; start < bytes.size(); start += turn.size()) {
        const size_t length = std::min(turn.size(), bytes.size() - start);
        char* const out = bytes.data() + start;
        size_t i = 0;
        // Copying through `memcpy` avoids unaligned access; the loop after this one takes the last
        // bytes that do not fill a word.
        for (uint64_t word = 0, key = 0; i + sizeof word <= length; i += sizeof word) {
            std::memcpy(&word, out + i, sizeof word);
            std::memcpy(&key, turn.data() + i, sizeof key);
            word ^= key;
            std::memcpy(out + i, &word, sizeof word);
        }
        for (; i < length; ++i) out[i] ^= turn[i];
    }
    return bytes;
}

}  // namespace

std::string NewSessionKey() { return RandomText(kSessionKeyLength, kLettersAndDigits); }

// `settings` is declared before `publicKey` and so is initialised first, which lets the key be
// read from the member after `shared` was moved from.
RequestSealer::RequestSealer(EnvelopeSettings shared)
    : settings(std::move(shared)), publicKey(RsaKey::FromPublicPem(settings.publicKey)) {}

std::string RequestSealer::Seal(std::string_view request, std::string_view sessionKey) const {
    // The digest covers the plain request and is encrypted along with it.
    std::string data =
        EncryptStringToBytes_Aes(std::string(request) + Signature(settings, request), AesSecret(sessionKey));
    return JoinStr(settings, MapEqualSign(settings, RawDataGarble(settings, std::move(data))),
                   MapEqualSign(settings, publicKey.Encrypt(sessionKey)));
}

RequestOpener::RequestOpener(EnvelopeSettings shared, RsaKey key)
    : settings(std::move(shared)), privateKey(std::move(key)) {}

std::optional<std::string> RequestOpener::Open(std::string_view envelope) const {
    auto opened = OpenWithKey(envelope);
    if (!opened) return std::nullopt;
    return std::move(opened->text);
}

std::optional<OpenedRequest> RequestOpener::OpenWithKey(std::string_view envelope) const {
    // The outer form is no secret, so its faults may end the reading early.
    if (envelope.size() < 2) return std::nullopt;
    const size_t high = settings.lengthAlphabet.find(envelope[0]), low = settings.lengthAlphabet.find(envelope[1]);
    envelope.remove_prefix(2);
    // A character outside the alphabet gives `npos`, which must be ruled out before the sum is
    // used. The key part may not be longer than what is left.
    if (high >= 64 || low >= 64 || high * 64 + low > envelope.size()) return std::nullopt;
    const size_t dataLength = envelope.size() - (high * 64 + low);
    auto data = UnmapEqualSign(settings, envelope.substr(0, dataLength));
    const auto sealedKey = UnmapEqualSign(settings, envelope.substr(dataLength));
    // More than 32 bytes in whole blocks means at least 48. The length computed below therefore
    // cannot drop under zero: 48 - 16 - 32 is 0.
    if (!data || !sealedKey || data->size() % kAesBlock != 0 || data->size() <= kSignatureLength) return std::nullopt;

    // A session key that does not decrypt is replaced by a random one, which then fails at the signature.
    const std::string decoy = RandomBytes(kSessionKeyLength);
    const std::string sessionKey = privateKey.Decrypt(*sealedKey).value_or(decoy);
    const AesSecret secret(sessionKey.size() == kSessionKeyLength ? sessionKey : decoy);
    std::string text = AesDecrypt(secret.key, secret.iv, RawDataUngarble(settings, std::move(*data)));

    // A wrong last byte is forced into 1 to 16 instead of ending the reading here, and the
    // comparison below then decides.
    const size_t padding = std::clamp<size_t>(static_cast<unsigned char>(text.back()), 1, kAesBlock);
    const size_t length = text.size() - padding - kSignatureLength;
    // The expected digest and padding are rebuilt and compared in one go, in time that does not
    // depend on where they differ. With 48 bytes ending in 6, the request is the first 10 and the
    // other 38 must match.
    const std::string ending = Signature(settings, {text.data(), length}).append(padding, static_cast<char>(padding));
    if (CRYPTO_memcmp(ending.data(), &text[length], ending.size()) != 0) return std::nullopt;
    text.resize(length);
    return OpenedRequest{std::move(text), sessionKey};
}

std::string MaskAnswer(const EnvelopeSettings& settings, std::string_view answer) {
    return ToBase64(ApplyAnswerMask(settings, std::string(answer)));
}

std::optional<std::string> UnmaskAnswer(const EnvelopeSettings& settings, std::string_view data) {
    auto bytes = FromBase64(data);
    if (!bytes) return std::nullopt;
    return ApplyAnswerMask(settings, std::move(*bytes));
}

}  // namespace orvandel::protocol
