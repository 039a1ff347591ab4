/*
 * Converts bytes to and from Base64 and hexadecimal, takes digests and draws random bytes and
 * text. The decoders return nothing for malformed text, while a failure of OpenSSL's digests or
 * generator throws `ProtocolError`. `RandomText` builds on `RandomBytes`, and `Md5Hex` on the
 * digest helper and `ToHex`.
 */
#include "protocol/Encoding.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <charconv>

namespace orvandel::protocol {
namespace {

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string Digest(const EVP_MD* algorithm, std::string_view bytes) {
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Bytes(digest), nullptr, algorithm, nullptr))
        throw ProtocolError("the digest algorithm is not available");
    return digest;
}

// Filled at compile time and indexed by `unsigned char`, so bytes above 127 stay within the table.
// "=" is absent, which makes the check below refuse it anywhere but in the padding.
constexpr auto kIsBase64Digit = [] {
    std::array<bool, 256> table{};
    for (const unsigned char digit : kBase64Alphabet) table[digit] = true;
    return table;
}();

}  // namespace

std::string ToBase64(std::string_view bytes) {
    // The extra byte holds the terminating zero that the encoder writes; the resize then cuts it
    // off. One input byte needs 4 digits, so 5 bytes are reserved.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    // The library skips blanks and takes "=" anywhere, so the form is checked here.
    const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (text.size() % 4 != 0) return std::nullopt;
    for (const unsigned char digit : text.substr(0, text.size() - padding))
        if (!kIsBase64Digit[digit]) return std::nullopt;
    if (text.empty()) return "";

    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Bytes(bytes), Bytes(text), static_cast<int>(text.size())) < 0) return std::nullopt;
    // The decoder counts each "=" as a zero byte. "TQ==" decodes to 3 bytes, of which the last 2
    // are dropped, leaving "M".
    bytes.erase(bytes.size() - padding);
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string text;
    for (const unsigned char byte : bytes) text += {digits[byte / 16], digits[byte % 16]};
    return text;
}

std::optional<std::string> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::string bytes(text.size() / 2, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = &text[2 * i];
        // Both characters must be consumed: for "4G" parsing stops after the "4" and the text is
        // refused. Lower-case digits are accepted too.
        if (std::from_chars(pair, pair + 2, Bytes(bytes)[i], 16).ptr != pair + 2) return std::nullopt;
    }
    return bytes;
}

std::string Md5Hex(std::string_view bytes) { return ToHex(Digest(EVP_md5(), bytes)); }

std::string Sha256(std::string_view bytes) { return Digest(EVP_sha256(), bytes); }

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Bytes(bytes), static_cast<int>(count)) != 1) throw ProtocolError("no secure random numbers");
    return bytes;
}

std::string RandomText(size_t length, std::string_view alphabet) {
    // Bytes beyond the last whole round of the alphabet would favour its first characters.
    const size_t fairLimit = 256 - 256 % alphabet.size();
    std::string text;
    // Twice the needed bytes are drawn, so that one round usually suffices although some are
    // skipped. With 52 letters the limit is 208, and the byte values 208 to 255 are dropped.
    while (text.size() < length)
        for (const unsigned char byte : RandomBytes(2 * length))
            if (byte < fairLimit && text.size() < length) text += alphabet[byte % alphabet.size()];
    return text;
}

}  // namespace orvandel::protocol
