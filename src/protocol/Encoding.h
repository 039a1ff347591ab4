#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// Bytes travel as `std::string` throughout this layer.
namespace orvandel::protocol {

/// Settings or keys that cannot be used, or a failure of the cryptographic library. Never caused by what a peer sends.
class ProtocolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
inline constexpr std::string_view kLetters = kBase64Alphabet.substr(0, 52);
inline constexpr std::string_view kLettersAndDigits = kBase64Alphabet.substr(0, 62);

std::string ToBase64(std::string_view bytes);
/// Nothing unless `text` is padded standard Base64 without blanks.
std::optional<std::string> FromBase64(std::string_view text);

/// Upper-case digits.
std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view text);

/// 32 upper-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
/// 32 raw bytes.
std::string Sha256(std::string_view bytes);

/// From the system's secure generator, not from the game's seeded one.
std::string RandomBytes(size_t count);
/// Secure and uniform over `alphabet`, which holds 1 to 256 characters.
std::string RandomText(size_t length, std::string_view alphabet);

}  // namespace orvandel::protocol
