/*
 * Wraps OpenSSL's RSA and AES for the protocol. Every `RsaKey`, whether generated or read from
 * PEM, is made by one private constructor that checks its type and size, so the other methods can
 * rely on a usable key. RSA work in both directions runs through one helper that reports failure
 * as an empty result, and its callers decide whether that is an exception. OpenSSL objects are
 * held in owning handles, and the failure paths that clear the library's error queue keep old
 * errors from showing up in later calls.
 */
#include "protocol/Ciphers.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include "protocol/Encoding.h"

namespace orvandel::protocol {
namespace {

// The freeing function is part of the type: an `integral_constant` converts to the function
// pointer it holds, so `unique_ptr` can call it as a deleter without storing a pointer.
template <class T, auto Free>
using Handle = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;
using Stream = Handle<BIO, BIO_free_all>;

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

void Require(bool done, const char* problem) {
    if (done) return;
    ERR_clear_error();
    throw ProtocolError(problem);
}

// The stream reads straight from `text` without copying, so the text must outlive it. The explicit
// size means no terminating zero is needed.
Stream Reading(std::string_view text) { return Stream(BIO_new_mem_buf(text.data(), static_cast<int>(text.size()))); }

/// Without this the library would ask at the terminal for the pass phrase of an encrypted key.
int NoPassPhrase(char*, int, int, void*) { return -1; }

std::string Written(auto write) {
    const Stream stream(BIO_new(BIO_s_mem()));
    Require(stream && write(stream.get()) == 1, "the key cannot be written");
    // The bytes belong to the stream, so they are copied into the result before the stream is
    // freed.
    char* text = nullptr;
    const long size = BIO_get_mem_data(stream.get(), &text);
    return std::string(text, size);
}

// `begin` and `apply` must be a matching pair, both for encryption or both for decryption. The
// output buffer has the size of the modulus, 128 bytes for a 1024-bit key, and `size` goes in as
// that capacity and comes back as the count written.
std::optional<std::string> Rsa(EVP_PKEY* key, auto begin, auto apply, std::string_view input) {
    const Handle<EVP_PKEY_CTX, EVP_PKEY_CTX_free> context(EVP_PKEY_CTX_new(key, nullptr));
    std::string output(EVP_PKEY_get_size(key), '\0');
    size_t size = output.size();
    if (!context || begin(context.get()) != 1 || EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) != 1 ||
        apply(context.get(), Bytes(output), &size, Bytes(input), input.size()) != 1) {
        ERR_clear_error();
        return std::nullopt;
    }
    // A decrypted message is shorter than the block: a 32-byte text leaves 32 of the 128 bytes.
    output.resize(size);
    return output;
}

std::string Aes(bool encrypt, std::string_view key, std::string_view iv, std::string_view blocks) {
    const Handle<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
    std::string output(blocks.size() + kAesBlock, '\0');
    int size = 0;
    // OpenSSL takes the key and iv as bare pointers and reads 32 and 16 bytes, so the lengths must
    // be checked before the init call. With padding off and whole blocks the update call yields
    // all the output, and no final call is needed.
    Require(context && key.size() == 2 * kAesBlock && iv.size() == kAesBlock && blocks.size() % kAesBlock == 0 &&
                EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv), encrypt) &&
                EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
                EVP_CipherUpdate(context.get(), Bytes(output), &size, Bytes(blocks), static_cast<int>(blocks.size())),
            "AES failed");
    output.resize(size);
    return output;
}

}  // namespace

RsaKey::RsaKey(EVP_PKEY* adopted) : key(adopted, EVP_PKEY_free) {
    // A null key, as from a failed parse, counts as 0 bits and throws below. `key` already owns
    // the pointer then, so a rejected key is still freed.
    const int bits = key && EVP_PKEY_is_a(key.get(), "RSA") ? EVP_PKEY_get_bits(key.get()) : 0;
    Require(bits == 1024 || bits == 2048, "pem file content is incorrect, Only support the key size is 1024 or 2048");
}

// The size is read as a variadic `size_t`, so a plain `int` literal would not do.
RsaKey RsaKey::Generate() { return RsaKey(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", size_t{1024})); }

RsaKey RsaKey::FromPublicPem(std::string_view pem) {
    // The header, the footer and the line breaks are optional, so that a key may be pasted into settings as one line.
    std::string digits(pem);
    for (const std::string_view frame : {"-----BEGIN PUBLIC KEY-----", "-----END PUBLIC KEY-----"})
        if (const size_t at = digits.find(frame); at != std::string::npos) digits.erase(at, frame.size());
    std::erase_if(digits, [](char c) { return c == '\n' || c == '\r' || c == ' ' || c == '\t'; });
    // Text that is not Base64 becomes an empty DER, which does not parse, so it ends in the
    // constructor's exception like any other bad key.
    std::string der = FromBase64(digits).value_or("");
    // The parser advances the pointer it is given, hence a separate cursor.
    const unsigned char* cursor = Bytes(der);
    return RsaKey(d2i_PUBKEY(nullptr, &cursor, static_cast<long>(der.size())));
}

RsaKey RsaKey::FromPrivatePem(std::string_view pem) {
    const Stream stream = Reading(pem);
    return RsaKey(stream ? PEM_read_bio_PrivateKey(stream.get(), nullptr, NoPassPhrase, nullptr) : nullptr);
}

std::string RsaKey::PublicPem() const {
    return Written([&](BIO* out) { return PEM_write_bio_PUBKEY(out, key.get()); });
}

std::string RsaKey::PrivatePem() const {
    return Written(
        [&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
}

std::string RsaKey::Encrypt(std::string_view message) const {
    // With this padding a message may have at most 11 bytes less than the modulus, 117 for a
    // 1024-bit key; a longer one throws.
    auto block = Rsa(key.get(), EVP_PKEY_encrypt_init, EVP_PKEY_encrypt, message);
    Require(block.has_value(), "RSA encryption failed");
    return std::move(*block);
}

std::optional<std::string> RsaKey::Decrypt(std::string_view block) const {
    // Failure is returned and not thrown, because the block may come from a peer.
    return Rsa(key.get(), EVP_PKEY_decrypt_init, EVP_PKEY_decrypt, block);
}

std::string AesEncrypt(std::string_view key, std::string_view iv, std::string_view blocks) {
    return Aes(true, key, iv, blocks);
}

std::string AesDecrypt(std::string_view key, std::string_view iv, std::string_view blocks) {
    return Aes(false, key, iv, blocks);
}

}  // namespace orvandel::protocol
