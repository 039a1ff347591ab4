#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace orvandel::server {

/// The game reads every number into 32 bits.
inline constexpr int64_t kLargestNumber = std::numeric_limits<int32_t>::max();

/// A logical request. A parameter that is missing, of the wrong type or out of range makes its reader throw a
/// `Refusal`; a reader that is given a `fallback` returns it for a missing one.
class Request {
public:
    /// Reads {"od": {"pt", "mt", "qy", "bd"}, "tt"}. Throws a `Refusal` for anything else.
    static Request Parse(std::string_view text);

    const std::string& Method() const { return method; }
    const std::string& Path() const { return path; }
    /// Empty when there is none.
    const std::string& Token() const { return token; }
    /// The seconds since 1970 by the sender's clock, when "tt" gives them.
    std::optional<int64_t> Stamp() const { return stamp; }

    /// A whole number from 0 to `most`.
    int64_t Number(std::string_view name, int64_t most, std::optional<int64_t> fallback = {}) const;
    /// A whole number, written as a number or as text.
    int64_t Id(std::string_view name) const;
    /// 0 or 1, false or true.
    bool Flag(std::string_view name, bool fallback) const;
    std::string Text(std::string_view name) const;
    /// A text of ASCII letters, digits and spaces: all that players may write for others to read.
    std::string Words(std::string_view name, size_t shortest, size_t longest,
                      std::optional<std::string> fallback = {}) const;

    static bool IsWords(std::string_view text);

private:
    /// `std::monostate` stands for every type that no parameter has.
    using Value = std::variant<std::monostate, bool, int64_t, std::string>;

    template <class T>
    const T* Find(std::string_view name) const;

    std::string method, path, token;
    std::optional<int64_t> stamp;
    std::map<std::string, Value, std::less<>> parameters;
};

/// A whole text read as a decimal number.
std::optional<int64_t> ParseNumber(std::string_view text);

/// The envelope in an HTTP body {"data": envelope}; empty when the body is anything else.
std::string EnvelopeIn(std::string_view body);

}  // namespace orvandel::server
