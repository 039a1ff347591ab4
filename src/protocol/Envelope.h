#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "protocol/Ciphers.h"
#include "protocol/Encoding.h"
#include "protocol/EnvelopeSettings.h"

namespace orvandel::protocol {

/// Every request is an HTTP POST of {"data": envelope} to this path, answered by {"code", "message", "data": masked}.
inline constexpr std::string_view kEntryPath = "/v1/entry";

/// 32 letters and digits from the secure generator.
std::string NewSessionKey();

/// The game's side: signs and encrypts requests.
class RequestSealer {
public:
    /// Throws `ProtocolError` when the public key is unusable.
    explicit RequestSealer(EnvelopeSettings settings);

    /// The envelope of `request`, the JSON text {"od": logical request, "tt": time stamp}.
    std::string Seal(std::string_view request, std::string_view sessionKey = NewSessionKey()) const;

private:
    EnvelopeSettings settings;
    RsaKey publicKey;
};

/// What an envelope held.
struct OpenedRequest {
    std::string text;
    /// New with each request of a game, so a second envelope with the same one is a copy of the first.
    std::string sessionKey;
};

/// The server's side. Any number of threads may share one.
class RequestOpener {
public:
    RequestOpener(EnvelopeSettings settings, RsaKey privateKey);

    /// The text that was sealed, or nothing. Bad RSA padding, bad AES padding and a bad signature all go through every
    /// step and end alike, so that a sender learns nothing about which it was.
    std::optional<std::string> Open(std::string_view envelope) const;
    std::optional<OpenedRequest> OpenWithKey(std::string_view envelope) const;

private:
    EnvelopeSettings settings;
    RsaKey privateKey;
};

/// An answer text as the member "data" of the HTTP answer carries it.
std::string MaskAnswer(const EnvelopeSettings& settings, std::string_view answer);
/// Nothing when `data` is not Base64.
std::optional<std::string> UnmaskAnswer(const EnvelopeSettings& settings, std::string_view data);

}  // namespace orvandel::protocol
