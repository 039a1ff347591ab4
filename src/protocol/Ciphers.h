#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct evp_pkey_st;

namespace orvandel::protocol {

/// An RSA key of 1024 or 2048 bits, used with PKCS#1 v1.5 padding. Copies share the key; any thread may use it.
class RsaKey {
public:
    /// A new 1024-bit pair.
    static RsaKey Generate();
    /// Both throw `ProtocolError` for a text that holds no such key.
    static RsaKey FromPublicPem(std::string_view pem);
    static RsaKey FromPrivatePem(std::string_view pem);

    std::string PublicPem() const;
    std::string PrivatePem() const;

    /// `message` must fit one block.
    std::string Encrypt(std::string_view message) const;
    std::optional<std::string> Decrypt(std::string_view block) const;

private:
    explicit RsaKey(evp_pkey_st* adopted);

    std::shared_ptr<evp_pkey_st> key;
};

inline constexpr size_t kAesBlock = 16;

/// AES-256 in CBC mode over whole blocks; padding is the caller's business. `key` has 32 bytes and `iv` 16.
std::string AesEncrypt(std::string_view key, std::string_view iv, std::string_view blocks);
std::string AesDecrypt(std::string_view key, std::string_view iv, std::string_view blocks);

}  // namespace orvandel::protocol
