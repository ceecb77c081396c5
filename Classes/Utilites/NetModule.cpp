#include "Classes/Utilites/NetModule.h"

#include <algorithm>

#include "Classes/Manager/GameManager.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/DeviceModule.h"
#include "base/BodyContainer.h"
#include "base/Clock.h"
#include "base/Form.h"
#include "base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Scheduler.h"
#include "libs/others/AESCryptoiPhone/PqCryptor.h"

namespace tarvo {
namespace {

constexpr char kSystemError[] = "warning_systemerror";
constexpr char kConnectionError[] = "warning_connection";
constexpr int kConnectionErrorCode = -1;
constexpr int kFirstGoodStatus = 200;
constexpr int kLastGoodStatus = 299;
constexpr int kFirstServerFault = 500;
constexpr int kLastServerFault = 505;

// [uid, request number, request time, ""]
JsonArray requestHeader() {
    constexpr std::int64_t kPerSecond = 1'000'000;
    const std::int64_t now = Clock::microseconds();
    const int uid = DatModule::sharedDatModule().loginData.get("data")["player_data"]["uid"].asInt();
    return {uid, fmt::format("{}{}", now % kPerSecond, now / kPerSecond),
            fmt::format("{}.{}", now / kPerSecond, now % kPerSecond), ""};
}

JsonValue readReply(const HttpResponse& response) {
    // The body was held to the bound as it arrived.
    if (!response.tooLarge) {
        // Held to the bound while it unpacks, so that a small packed reply cannot ask for a large text.
        const std::string text = PqCryptor::decryptDataToString(response.body, NetModule::kMaxReplyBytes);
        if (text.size() <= NetModule::kMaxReplyBytes) return JsonValue::parse(text).value_or(nullptr);
    }
    Log::warning("Refused a reply of more than {} bytes", NetModule::kMaxReplyBytes);
    return nullptr;
}

JsonValue envelopeOf(const std::string& data) {
    const DatModule& session = DatModule::sharedDatModule();
    const std::string version = DeviceModule::sharedDeviceModule().getAppVersion();
    return JsonObject{
        {"data", data},
        {"hotver", session.hotVersion},
        {"sid", session.serverLoginData["data"]["sid"].asString()},
        {"sig", batchSignature(data)},
        {"subver", version},
        {"ver", version},
    };
}

// A receipt is worth money to whoever reads the log.
void maskReceipts(JsonValue& value) {
    if (value.has("receipt")) value["receipt"] = "***";
    if (!value.isArray()) return;
    for (JsonValue& element : value.makeArray()) maskReceipts(element);
}

void logRequest(JsonValue data) {
    maskReceipts(data);
    Log::debug("----------------request data--begin--------");
    Log::debug("data: {}", data.toCompact());
    Log::debug("----------------request data--end--------");
}

void giveUp(std::string_view alertKey) {
    NetModule::reloadScene();
    GameManager::sharedGameManager().addAlertOnNextScene(alertKey);
}

// An "err_id", on the whole reply or on one call, ends the session once the player has read why.
bool endsSession(const JsonValue& answer) {
    if (!answer.has("err_id")) return false;
    GameManager& manager = GameManager::sharedGameManager();
    manager.addAlert(jointStringAndInt("err_id_", answer["err_id"].asInt()),
                     {&manager, &NetModule::reloadScene});
    return true;
}

}  // namespace

void NetModule::addRequest(ReplyCallback done, std::string_view method, JsonArray arguments) {
    arguments.emplace(arguments.begin(), method);
    m_calls.emplace_back(std::move(arguments));
    m_callbacks.push_back(std::move(done));
}

void NetModule::send() {
    const JsonValue data = JsonArray{requestHeader(), m_calls};
    if (Log::isVerbose()) logRequest(data);

    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = DatModule::sharedDatModule().gameServerInfo.get("game_base_url").asString() + "gateway.php";
    request.body = PqCryptor::encryptStringData(envelopeOf(data.toCompact()).toCompact());
    request.replyLimit = kMaxReplyBytes;
    HttpClient::shared().send(
        std::move(request),
        [batch = Ref<NetModule>(this)](const HttpResponse& response) { batch->onHttpCompleted(response); });
}

void NetModule::onHttpCompleted(const HttpResponse& response) {
    GameManager::sharedGameManager().removeLoading();
    Log::debug("response code: {}", response.status);
    // The status decides first: only a reply with a good status is read, also one too large to read.
    const bool goodStatus = response.status >= kFirstGoodStatus && response.status <= kLastGoodStatus;
    if (!response.succeeded && !(response.tooLarge && goodStatus)) {
        Log::warning("response failed");
        Log::warning("error buffer: {}", response.error);
        const bool serverFault = response.status >= kFirstServerFault && response.status <= kLastServerFault;
        giveUp(serverFault ? kSystemError : kConnectionError);
        return;
    }

    const JsonValue reply = readReply(response);
    if (endsSession(reply)) return;
    if (reply.isNull()) {
        giveUp(kSystemError);
    } else if (!reply.has("result")) {
        reloadScene();
    } else {
        dispatch(reply["result"].asArray());
    }
}

void NetModule::dispatch(const JsonArray& results) {
    for (std::size_t i = 0; i < std::min(results.size(), m_calls.size()); ++i) {
        if (endsSession(results[i])) return;

        const JsonValue& response = results[i]["data"];
        if (m_tellsRefusals && response["result"].asInt() == 0) {
            GameManager::sharedGameManager().addAlert(getErrorText(response, kSystemError));
        }
        // The callback runs before the merge, so that a screen can compare the old data with the new.
        const CallReply reply(m_calls[i], response);
        m_callbacks[i](reply);
        DatModule::sharedDatModule().processBroadcasts(response["broadcast"].asArray());
        if (m_merges) {
            updateSeverData(reply.baseData());
        } else {
            copyTopBarValues(reply.baseData());
        }
    }
}

std::string NetModule::getErrorText(const JsonValue& response, std::string_view defaultKey) {
    int code = response["data"].asInt();
    if (code == 0) code = response["err"].asInt();
    if (code > 0) return jointStringAndInt("error_", code);
    return std::string(code == kConnectionErrorCode ? kConnectionError : defaultKey);
}

std::string NetModule::urlencode(std::string_view text) {
    return percentEncode(text);
}

void NetModule::reloadScene() {
    TextureCache::shared().removeUnused();
    Scheduler::shared().setTimeScale(1);
    GameManager::sharedGameManager().runSceneWithID(SCENE_ID_TITLE);
}

}  // namespace tarvo
