/*
 * Puts OpenSSL's digests, AES, random bytes and key derivation behind functions that take and
 * return strings. Failure takes two forms: the cipher functions give nothing for data, a key or an
 * IV that they cannot work with, while a call that should not fail goes through check() and
 * throws. Digests and the slow hash leave as hexadecimal text by way of hexText(); cipher results
 * and random bytes stay binary.
 */
#include "base/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace tarvo {
namespace {

constexpr std::size_t kSlowHashSize = 32;

const unsigned char* input(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

// OpenSSL writes straight into the string's buffer, so the string must already have its full size.
unsigned char* output(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// For calls that fail only when OpenSSL itself is broken or out of memory.
void check(int result, const char* what) {
    if (result != 1) throw std::runtime_error(std::string("OpenSSL failed to ") + what);
}

std::string digestText(const EVP_MD* kind, std::string_view bytes) {
    std::string digest(EVP_MD_get_size(kind), '\0');
    check(EVP_Digest(bytes.data(), bytes.size(), output(digest), nullptr, kind, nullptr), "make a digest");
    return hexText(digest);
}

// The numbers are those that EVP_CipherInit_ex() takes for its direction and must stay as they
// are.
enum class Direction { Decrypt = 0, Encrypt = 1 };

std::optional<std::string> aes(Direction direction, std::string_view data, std::string_view key,
                               std::string_view iv) {
    // OpenSSL gets bare pointers without lengths and would read past a shorter string. An AES-128
    // key is as long as a block, so one constant serves for both.
    if (key.size() != kCipherBlockSize || iv.size() != kCipherBlockSize) return std::nullopt;
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                             EVP_CIPHER_CTX_free);
    check(EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, input(key), input(iv),
                            static_cast<int>(direction)),
          "start the cipher");

    // Padding adds 1 to 16 bytes, so one more block is enough: 5 bytes encipher to 16, and 16
    // bytes to 32.
    std::string result(data.size() + kCipherBlockSize, '\0');
    int body = 0;
    int tail = 0;
    if (!EVP_CipherUpdate(context.get(), output(result), &body, input(data), static_cast<int>(data.size())) ||
        !EVP_CipherFinal_ex(context.get(), output(result) + body, &tail)) {
        return std::nullopt;
    }
    result.resize(body + tail);
    return result;
}

}  // namespace

MD5_CTX::MD5_CTX() : m_context(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    MD5Init();
}

void MD5_CTX::MD5Init() {
    check(EVP_DigestInit_ex(m_context.get(), EVP_md5(), nullptr), "start a digest");
}

void MD5_CTX::MD5Update(const void* bytes, std::size_t length) {
    check(EVP_DigestUpdate(m_context.get(), bytes, length), "feed a digest");
}

void MD5_CTX::MD5Final(unsigned char* digest) {
    check(EVP_DigestFinal_ex(m_context.get(), digest, nullptr), "finish a digest");
    // Starting again lets the same object take its next message without a call to MD5Init().
    MD5Init();
}

std::string md5Text(std::string_view bytes) {
    MD5_CTX context;
    context.MD5Update(bytes.data(), bytes.size());
    std::string digest(MD5_CTX::kDigestSize, '\0');
    context.MD5Final(output(digest));
    return hexText(digest);
}

std::string sha256Text(std::string_view bytes) {
    return digestText(EVP_sha256(), bytes);
}

std::string hexText(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    // The byte must be unsigned, since a negative one would shift to an index outside the digits.
    // 0xAF gives 10 and 15, hence "af".
    for (const unsigned char byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

std::optional<std::string> aesEncrypt(std::string_view data, std::string_view key, std::string_view iv) {
    return aes(Direction::Encrypt, data, key, iv);
}

std::optional<std::string> aesDecrypt(std::string_view data, std::string_view key, std::string_view iv) {
    return aes(Direction::Decrypt, data, key, iv);
}

std::string secureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    check(RAND_bytes(output(bytes), static_cast<int>(count)), "make random bytes");
    return bytes;
}

// The salt and the number of rounds both shape the result, so a secret can be checked against a
// stored hash only with the same two.
std::string slowHashText(std::string_view secret, std::string_view salt, int rounds) {
    std::string hash(kSlowHashSize, '\0');
    check(PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()), input(salt),
                            static_cast<int>(salt.size()), rounds, EVP_sha256(), kSlowHashSize, output(hash)),
          "hash a secret");
    return hexText(hash);
}

bool secretsEqual(std::string_view a, std::string_view b) {
    // CRYPTO_memcmp() reads the same count of bytes from both sides, so the sizes have to match
    // before it is called.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace tarvo
