#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace orvandel::protocol {

/// The values that a game and its server share: the member "envelope" of the game's settings file.
struct EnvelopeSettings {
    std::string publicKey;       ///< PEM. Not looked into until something is sealed.
    std::string salt;            ///< Appended to a request before its digest is taken.
    std::string lengthAlphabet;  ///< The 64 digits of the length prefix.
    std::string paddingMarkers;  ///< Marker n stands for n "=" taken from a Base64 text.
    uint8_t firstByteMask = 0;
    uint8_t lastByteMask = 0;
    size_t headLength = 0;   ///< How many leading bytes the scramble interleaves.
    std::string answerMask;  ///< Raw bytes, repeated along an answer.

    /// Fresh random values around a server's key.
    static EnvelopeSettings Generate(std::string publicKey);
    /// Reads the object "envelope". Throws `ProtocolError`, naming the member that is missing or unusable.
    static EnvelopeSettings FromJson(const nlohmann::ordered_json& envelope);
    nlohmann::ordered_json ToJson() const;

    bool operator==(const EnvelopeSettings&) const = default;
};

}  // namespace orvandel::protocol
