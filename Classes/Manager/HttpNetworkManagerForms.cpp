// The form posts to the router, the account server and a game server's login. Their bodies are never logged.
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Utilites/DatModule.h"
#include "Classes/Utilites/DeviceModule.h"
#include "base/BodyContainer.h"
#include "base/Form.h"
#include "base/Log.h"
#include "engine/java/Platform.h"
#include "engine/net/HttpClient.h"

namespace tarvo {
namespace {

void post(const FormCallback& done, std::string url, std::string body, std::string tag = {}) {
    HttpClient::shared().send({HttpMethod::Post, std::move(url), std::move(body), std::move(tag)}, done);
}

// `form` is both the request's tag and the name of the account server's page.
void postAccountForm(const FormCallback& done, const std::string& form, const std::string& userName,
                     const std::string& password) {
    const DeviceModule& device = DeviceModule::sharedDeviceModule();
    const std::string address = device.getMacAddress();
    const std::string fields = encodeForm({
        {"sig", clientSignature(address)},
        {"uuid", address},
        {"username", userName},
        {"password", password},
        {"platform", "android"},
        {"machine", device.getMachineName()},
    });
    const std::string& server = DatModule::sharedDatModule()._router.get("url").asString();
    post(done, server + "/" + form + ".php", "&" + fields, form);
}

}  // namespace

void HttpNetworkManager::requestLoginServerUrl(const FormCallback& done) {
    const std::string version = DeviceModule::sharedDeviceModule().getAppVersion();
    const std::string body = encodeForm({{"ver", version}});
    Log::debug("requestLoginServerUrl {}", version);
    Log::debug("requestLoginServerUrl {}", body);
    post(done, Platform::shared().routerUrl, body);
}

void HttpNetworkManager::requestRegisterAccount(const FormCallback& done, const std::string& userName,
                                                const std::string& password) {
    postAccountForm(done, "register", userName, password);
}

void HttpNetworkManager::requsetLoginNew(const FormCallback& done, const std::string& userName,
                                         const std::string& password) {
    postAccountForm(done, "login", userName, password);
}

void HttpNetworkManager::loginGameSever(const FormCallback& done, int serverIndex) {
    DatModule& session = DatModule::sharedDatModule();
    const JsonValue& login = session.loginData.get("data");
    const JsonValue& server = login["game_server"][static_cast<std::size_t>(serverIndex)];
    session.gameServerInfo = server;
    session.serverIndex = serverIndex;

    const std::string body = encodeForm({
        {"select_token", server["select_token"].asString()},
        {"sns_url", login["sns_url"].asString()},
        {"player_data", login["player_data"].toIndented()},
    });
    post(done, server["game_base_url"].asString(), body, "loginGameSever");
}

}  // namespace tarvo
