/*
 * Joins the body container to a cipher that runs on the Java side, and turns a failure on the way
 * into the plain string that each caller gets instead.
 */
#include "libs/others/AESCryptoiPhone/PqCryptor.h"

#include "base/BodyContainer.h"
#include "base/Log.h"
#include "engine/java/Java.h"

namespace tarvo {
namespace {

constexpr char kCipherClass[] = "com/orvex/TarvoQV/PqCryptor";

BodyCipher javaCipher(const char* method) {
    // The lambda keeps the bare pointer, so the method name must outlive it, as the string
    // literals below do. An empty result passes a failed call on to the container code.
    return [method](std::string_view data, std::string_view key,
                    std::string_view iv) -> std::optional<std::string> {
        auto result = callJava<JavaBytes>(kCipherClass, method, JavaBytes{std::string(data)},
                                          JavaBytes{std::string(key)}, JavaBytes{std::string(iv)});
        if (!result) return std::nullopt;
        return std::move(result->bytes);
    };
}

}  // namespace

std::string PqCryptor::encryptStringData(std::string_view text) {
    auto body = wrapBody(text, javaCipher("encrypt"));
    Log::expect(body.has_value(), "the Java side cannot encrypt");
    return std::move(body).value_or("");
}

std::string PqCryptor::decryptDataToString(std::string_view body, std::size_t inflatedLimit) {
    return unwrapBody(body, javaCipher("decrypt"), inflatedLimit).value_or(std::string(body));
}

}  // namespace tarvo
