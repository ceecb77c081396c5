// The form posts to the router, the account server and a game server's login. Their bodies are never logged.
#include "Classes/Manager/Account.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Utilites/DatModule.h"
#include "Classes/Utilites/DeviceModule.h"
#include "Classes/Utilites/NetModule.h"
#include "base/BodyContainer.h"
#include "base/Form.h"
#include "base/Log.h"
#include "engine/java/Platform.h"
#include "engine/resources/UserSettings.h"

namespace tarvo {
namespace {

std::string deviceAddress() {
    return DeviceModule::sharedDeviceModule().getMacAddress();
}

// The signature is computed from the very uuid that is sent beside it, so the two must be changed
// together.
FormFields signedBy(const std::string& uuid) {
    return {{"sig", clientSignature(uuid)}, {"uuid", uuid}};
}

// `form` is both the request's tag and the name of the account server's page.
void postAccountForm(const FormCallback& done, const std::string& form, const FormFields& fields) {
    // The address comes from the router data held by the session, so that data must be stored
    // before any account form is posted.
    const std::string& server = DatModule::sharedDatModule()._router.get("url").asString();
    // With `form` "login" the page is server + "/login.php". The body starts with "&", ahead of
    // the first field.
    postForm(done, server + "/" + form + ".php", "&" + encodeForm(fields), form);
}

// Puts the fields in a fixed order: signature and uuid, then the credentials if there are any,
// then platform and machine.
FormFields loginFields(const std::string& uuid, const FormFields& credentials = {}) {
    FormFields fields = signedBy(uuid);
    fields.insert(fields.end(), credentials.begin(), credentials.end());
    fields.emplace_back("platform", "android");
    fields.emplace_back("machine", DeviceModule::sharedDeviceModule().getMachineName());
    return fields;
}

FormFields userFields(const std::string& userName, const std::string& password) {
    return loginFields(deviceAddress(), {{"username", userName}, {"password", password}});
}

}  // namespace

void HttpNetworkManager::requestLoginServerUrl(const FormCallback& done) {
    const std::string version = DeviceModule::sharedDeviceModule().getAppVersion();
    const std::string body = "ver=" + NetModule::urlencode(version);
    Log::debug("requestLoginServerUrl {}", version);
    Log::debug("requestLoginServerUrl {}", body);
    postForm(done, Platform::shared().routerUrl, body);
}

void HttpNetworkManager::requestRegisterAccount(const FormCallback& done, const std::string& userName,
                                                const std::string& password) {
    postAccountForm(done, "register", userFields(userName, password));
}

void HttpNetworkManager::requsetLoginNew(const FormCallback& done, const std::string& userName,
                                         const std::string& password) {
    postAccountForm(done, "login", userFields(userName, password));
}

// A stored uuid wins over the device address. Whichever is used is also the one that gets signed.
void HttpNetworkManager::requestVisitorLogin(const FormCallback& done) {
    const std::string stored = UserSettings::shared().getString(Account::kUuidSetting);
    postAccountForm(done, "visitor_login", loginFields(stored.empty() ? deviceAddress() : stored));
}

// Sends the signature and uuid alone, without the platform and machine of the login forms.
void HttpNetworkManager::requestCheckAccount(const FormCallback& done) {
    postAccountForm(done, "check_account", signedBy(deviceAddress()));
}

// Posts to the same page and with the same tag as requsetLoginNew(), only without a user name and
// password. A callback cannot tell the two apart by the tag.
void HttpNetworkManager::requestGameServerUrl(const FormCallback& done) {
    postAccountForm(done, "login", loginFields(deviceAddress()));
}

// Needs the account login's reply in `loginData`, and a `serverIndex` that is a valid position in
// its "game_server" list, counted from 0.
void HttpNetworkManager::loginGameSever(const FormCallback& done, int serverIndex) {
    DatModule& session = DatModule::sharedDatModule();
    const JsonValue& login = session.loginData.get("data");
    const JsonValue& server = login["game_server"][static_cast<std::size_t>(serverIndex)];
    // The choice is recorded before the form is posted, so it stays in the session even if this
    // login fails.
    session.gameServerInfo = server;
    session.serverIndex = serverIndex;

    // A form field holds text, so the player data is written out as JSON text first.
    const std::string body = encodeForm({
        {"select_token", server["select_token"].asString()},
        {"sns_url", login["sns_url"].asString()},
        {"player_data", login["player_data"].toIndented()},
    });
    // Goes straight to the chosen server, not through postAccountForm(), so the body has no
    // leading "&".
    postForm(done, server["game_base_url"].asString(), body, "loginGameSever");
}

}  // namespace tarvo
