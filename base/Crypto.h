// Digests, the body cipher and unguessable bytes, all by OpenSSL. Binary data travels in std::string.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace tarvo {

inline constexpr std::size_t kCipherBlockSize = 16;

// An MD5 digest that is fed in pieces.
class MD5_CTX {
public:
    static constexpr std::size_t kDigestSize = 16;

    MD5_CTX();

    void MD5Init();
    void MD5Update(const void* bytes, std::size_t length);
    // Writes kDigestSize bytes and starts afresh.
    void MD5Final(unsigned char* digest);

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> m_context;
};

// 32 lower-case hexadecimal digits: the form of every signature and file check.
std::string md5Text(std::string_view bytes);
std::string sha256Text(std::string_view bytes);
std::string hexText(std::string_view bytes);

// AES-128-CBC with PKCS#7 padding. Nothing when key or IV is not 16 bytes long, or the padding is wrong.
std::optional<std::string> aesEncrypt(std::string_view data, std::string_view key, std::string_view iv);
std::optional<std::string> aesDecrypt(std::string_view data, std::string_view key, std::string_view iv);

std::string secureRandomBytes(std::size_t count);
// PBKDF2-HMAC-SHA256, as hexadecimal digits.
std::string slowHashText(std::string_view secret, std::string_view salt, int rounds);
// Takes as long for a near miss as for a wide one.
bool secretsEqual(std::string_view a, std::string_view b);

}  // namespace tarvo
