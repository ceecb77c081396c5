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

bool paymentTaken(const HttpResponse& response) {
    const JsonValue reply = JsonValue::parse(response.body).value_or(nullptr);
    if (response.succeeded && reply["result"].asInt() == 1) return true;
    Log::warning("the payment was not taken: {}", response.succeeded ? response.body : response.error);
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
