/*
 * Packs a payload into a body and undoes it again. wrapBody() puts a text header of fixed size
 * before the payload, enciphers the two together and sets the IV in front unenciphered;
 * unwrapBody() takes the same steps backwards and gives nothing as soon as one fails. The caller
 * passes the cipher in, while the key and the salts of the two signatures come from the build
 * settings.
 */
#include "base/BodyContainer.h"

#include <fmt/core.h>

#include <cstdlib>
#include <vector>

#include "base/BuildSettings.h"
#include "base/Compression.h"
#include "base/Crypto.h"
#include "base/Text.h"

namespace tarvo {
namespace {

constexpr std::size_t kIvSize = kCipherBlockSize;
constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kHeaderFields = 4;
constexpr int kIvByteValues = 255;

struct Header {
    bool compressed;
    int length;
    std::uint32_t crc;
};

// IV bytes run from 0 to 254.
std::string freshIv() {
    std::string iv = secureRandomBytes(kIvSize);
    // The remainder turns 255 into 0 and leaves the other values as they are.
    for (char& byte : iv) byte = static_cast<char>(static_cast<unsigned char>(byte) % kIvByteValues);
    return iv;
}

std::optional<Header> parseHeader(std::string_view text) {
    std::vector<std::string> fields;
    for (const std::string& field : splitText(text, ",")) {
        // Cutting at the first space takes the header's padding off the last field.
        if (!field.empty()) fields.push_back(field.substr(0, field.find(' ')));
    }
    if (fields.size() < kHeaderFields || fields[0] != "ok") return std::nullopt;
    return Header{leadingInt(fields[1]) != 0, leadingInt(fields[2]),
                  static_cast<std::uint32_t>(std::strtoull(fields[3].c_str(), nullptr, 10))};
}

std::optional<std::string> unpack(const Header& header, std::string_view packed, std::size_t limit) {
    // The sign is tested before the cast, which would turn a negative length into a huge one.
    // Bytes beyond the stated length are ignored.
    if (header.length < 0 || static_cast<std::size_t>(header.length) > packed.size()) return std::nullopt;
    auto payload = inflateBytes(packed.substr(0, header.length), limit);
    // The checksum covers the payload before compression, so it can be compared only once the data
    // is inflated.
    if (!payload || crc32Of(*payload) != header.crc) return std::nullopt;
    return payload;
}

}  // namespace

std::optional<std::string> wrapBody(std::string_view payload, const BodyCipher& encrypt,
                                    BodyPacking packing) {
    const bool compressed = packing == BodyPacking::Compressed;
    const std::string packed = compressed ? deflateBytes(payload) : std::string(payload);
    std::string plain = fmt::format("ok,{},{},{}", compressed ? 1 : 0, packed.size(), crc32Of(payload));
    // The reader cuts the header off by size, so it is filled up with spaces. A stored "hello"
    // gives "ok,0,5,907060870", which is 16 characters, and then 16 spaces.
    plain.resize(kHeaderSize, ' ');
    plain += packed;

    const std::string iv = freshIv();
    const auto cipherText = encrypt(plain, build::kCipherKey, iv);
    if (!cipherText) return std::nullopt;
    return iv + *cipherText;
}

std::optional<std::string> unwrapBody(std::string_view body, const BodyCipher& decrypt,
                                      std::size_t inflatedLimit) {
    if (body.size() <= kIvSize) return std::nullopt;
    const auto deciphered = decrypt(body.substr(kIvSize), build::kCipherKey, body.substr(0, kIvSize));
    // A body that ends with its header, as that of an empty stored payload does, gives nothing.
    if (!deciphered || deciphered->size() <= kHeaderSize) return std::nullopt;

    const std::string_view plain = *deciphered;
    const auto header = parseHeader(plain.substr(0, kHeaderSize));
    if (!header) return std::nullopt;
    if (header->compressed) return unpack(*header, plain.substr(kHeaderSize), inflatedLimit);
    return std::string(plain.substr(kHeaderSize));
}

// The salt stands before the text here but after it in clientSignature(); the order is part of the
// digest.
std::string batchSignature(std::string_view data) {
    return md5Text(std::string(build::kDataSalt).append(data));
}

std::string clientSignature(std::string_view deviceAddress) {
    return md5Text(std::string(deviceAddress).append(build::kClientSalt));
}

}  // namespace tarvo
