#include "hosts/desktop/device/Channel.h"

#include "Classes/Manager/ChannelEvents.h"
#include "base/Crypto.h"
#include "base/Form.h"
#include "base/JsonValue.h"
#include "base/Log.h"
#include "engine/java/Platform.h"
#include "engine/net/HttpClient.h"
#include "hosts/desktop/device/Device.h"

namespace tarvo {
namespace {

constexpr std::size_t kUidBytes = 8;
constexpr std::size_t kSecretBytes = 16;
// Of a reply that the log quotes; the game's own replies are a few dozen bytes.
constexpr std::size_t kMostQuotedBytes = 256;

std::string accountField(const std::string& home, const std::string& file, std::size_t bytes) {
    return rememberedText(home + "/device/" + file, [bytes] { return hexText(secureRandomBytes(bytes)); });
}

std::string channelUid(const std::string& home) {
    return accountField(home, "channel_uid", kUidBytes);
}

std::string channelSecret(const std::string& home) {
    return accountField(home, "channel_secret", kSecretBytes);
}

std::string paymentUrl() {
    const std::string& router = Platform::shared().routerUrl;
    const std::size_t host = router.find("//") + 2;
    return router.substr(0, router.find('/', host)) + "/pay_melka.php";
}

// A garbled reply goes into the log as text that shows: every byte outside printable ASCII, and the
// backslash, becomes an escape, so that no byte of it can move a terminal's cursor or forge a line.
std::string quoted(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes.substr(0, kMostQuotedBytes)) {
        const auto code = static_cast<unsigned char>(byte);
        if (code >= ' ' && code <= '~' && code != '\\') {
            text += byte;
        } else {
            text += fmt::format("\\x{:02x}", code);
        }
    }
    if (bytes.size() > kMostQuotedBytes) text += fmt::format("... ({} bytes)", bytes.size());
    return text;
}

bool paymentTaken(const HttpResponse& response) {
    const JsonValue reply = JsonValue::parse(response.body).value_or(nullptr);
    if (response.succeeded && reply["result"].asInt() == 1) return true;
    Log::warning("the payment was not taken: {}",
                 quoted(response.succeeded ? response.body : response.error));
    return false;
}

}  // namespace

void logInToChannel(const std::string& home) {
    ChannelEvents::reportLogin(channelSecret(home), channelUid(home));
}

void payThroughChannel(const std::string& amount, const std::string& orderId,
                       std::function<void(bool taken)> done) {
    const FormFields form = {{"order_id", orderId}, {"amount", amount}};
    HttpClient::shared().send({HttpMethod::Post, paymentUrl(), encodeForm(form), "pay_melka"},
                              [done = std::move(done)](const HttpResponse& response) {
                                  const bool taken = paymentTaken(response);
                                  if (taken) ChannelEvents::reportPaySuccess();
                                  if (done) done(taken);
                              });
}

}  // namespace tarvo
