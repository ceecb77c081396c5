/*
 * Checks the forms in which data travels: MD5 digests, wrapped bodies, deflated bytes and
 * url-encoded forms. Mostly a value is packed and unpacked again, and then spoilt or oversized
 * input must give no value rather than a part of one.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "base/BodyContainer.h"
#include "base/Compression.h"
#include "base/Crypto.h"
#include "base/Form.h"

namespace tarvo {
namespace {

TEST(Digest, GivesTheDigestsOfRfc1321) {
    const char* cases[][2] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    // One context serves all the texts, so MD5Final must leave it ready for the next. Feeding
    // single bytes must not change the digest.
    MD5_CTX reused;
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(md5Text(text), expected);

        for (const char byte : std::string_view(text)) reused.MD5Update(&byte, 1);
        std::string digest(MD5_CTX::kDigestSize, '\0');
        reused.MD5Final(reinterpret_cast<unsigned char*>(digest.data()));
        EXPECT_EQ(hexText(digest), expected);
    }
}

TEST(BodyContainer, UndoesWhatItWrappedAndNothingThatWasCut) {
    // The NUL shows that the length and not a terminator ends the payload, and the long run of x
    // lets compression save more than the wrapping adds.
    const std::string payload = std::string(5000, 'x') + '\0' + "end";
    for (const BodyPacking packing : {BodyPacking::Stored, BodyPacking::Compressed}) {
        const std::string body = wrapBody(payload, aesEncrypt, packing).value();
        EXPECT_EQ(body.size() < payload.size(), packing == BodyPacking::Compressed);
        EXPECT_EQ(unwrapBody(body, aesDecrypt), payload);
        EXPECT_EQ(unwrapBody(body.substr(0, body.size() - 1), aesDecrypt), std::nullopt);
    }
}

TEST(BodyContainer, ChecksTheHeaderOfACompressedPayloadOnly) {
    // Decryption hands its input back here, so a body can be spelled out: 16 bytes in front, a
    // header padded to 32, then the payload.
    const auto unwrap = [](std::string header, const std::string& payload) {
        header.resize(32, ' ');
        return unwrapBody(std::string(16, 'v') + header + payload,
                          [](std::string_view data, auto, auto) { return std::string(data); });
    };
    const std::string packed = deflateBytes("text");
    const std::uint32_t crc = crc32Of("text");
    // With 0 the payload is stored, and a size of 99 for four bytes goes unchecked. In the next
    // header the empty piece is skipped, 2 means compressed as 1 does, and the size parts the
    // payload from the padding behind it.
    EXPECT_EQ(unwrap("ok,0,99,1", "text"), "text");
    EXPECT_EQ(unwrap(fmt::format("ok,,2,{},{}", packed.size(), crc), packed + "padding"), "text");

    for (const std::string& header :
         {fmt::format("no,1,{},{}", packed.size(), crc), fmt::format("ok,1,{}", packed.size()),
          fmt::format("ok,1,{},{}", packed.size(), crc + 1),
          fmt::format("ok,1,{},{}", packed.size() + 1, crc),
          fmt::format("ok,1,{},{}", packed.size() - 1, crc), fmt::format("ok,1,-1,{}", crc)}) {
        EXPECT_EQ(unwrap(header, packed), std::nullopt) << header;
    }
    EXPECT_EQ(unwrap("ok,0,0,0", ""), std::nullopt);
}

TEST(Compression, InflatesUpToItsLimitAndNoFurther) {
    const std::string packed = deflateBytes(std::string(100000, 'x'));
    EXPECT_TRUE(inflateBytes(packed, 100000));
    // One byte past the limit refuses the whole text instead of cutting it short.
    EXPECT_FALSE(inflateBytes(packed, 99999));
    EXPECT_FALSE(inflateBytes(""));
}

TEST(Form, AValueCannotAddOrCutAField) {
    const std::string body = encodeForm({{"name", "a&b=c +é"}, {"ver", "1.0"}});
    EXPECT_EQ(body, "name=a%26b%3Dc%20%2B%C3%A9&ver=1%2E0");
    // The & in front makes an empty piece, which does not count against the limit of 2.
    EXPECT_EQ(decodeForm("&" + body, 2), (FormMap{{"name", "a&b=c +é"}, {"ver", "1.0"}}));
    EXPECT_EQ(percentDecode("a+%zz%4"), "a %zz%4");
}

TEST(Form, IsRefusedPastItsCountOfPieces) {
    // Empty pieces are free. A piece without = counts but gives no field, and a repeated name
    // counts too, though its first value stays.
    const std::pair<const char*, std::optional<FormMap>> cases[] = {
        {"&&a=1&&b=2&", FormMap{{"a", "1"}, {"b", "2"}}},
        {"a=1&a=2", FormMap{{"a", "1"}}},
        {"a=1&junk", FormMap{{"a", "1"}}},
        {"a=1&junk&b=2", std::nullopt},
        {"a=1&a=2&a=3", std::nullopt},
        {"", FormMap{}},
    };
    for (const auto& [body, fields] : cases) EXPECT_EQ(decodeForm(body, 2), fields) << body;
}

}  // namespace
}  // namespace tarvo
