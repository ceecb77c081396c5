#include "tests/support/Shortcuts.h"

#include "Classes/Constants/Regrowth.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Utilites/DatModule.h"
#include "base/Form.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Stage.h"
#include "tools/drive/Driver.h"

namespace tarvo {
namespace {

constexpr double kPatience = 10;
constexpr float kFrameSeconds = 1.0f / 30;

JsonValue successOf(const JsonValue& reply) {
    if (reply["result"].asInt() != 1) throw drive::DriveError("the login failed: " + reply.toCompact());
    return reply;
}

JsonValue awaitForm(drive::Driver& driver, const std::function<void(const FormCallback&)>& send) {
    std::optional<std::string> body;
    send({create<Object>(), [&body](const HttpResponse& response) { body = response.body; }});
    driver.runUntil([&body] { return body.has_value(); }, "a login reply", kPatience);
    return successOf(JsonValue::parse(*body).value_or(*body));
}

void sendChannelLogin(const FormCallback& done) {
    const std::string url = DatModule::sharedDatModule()._router.get("url").asString() + "/login_melka.php";
    const FormFields form = {
        {"session_id", "shortcut-secret"}, {"uid", "shortcut"}, {"platform", "melka_apk"}};
    HttpClient::shared().send({HttpMethod::Post, url, encodeForm(form)}, done);
}

void loadPlayer(drive::Driver& driver) {
    JsonValue response;
    HttpNetworkManager::requestPlayerInit(
        {create<Object>(), [&response](const CallReply& reply) { response = reply.response(); }});
    driver.runUntil([&response] { return !response.isNull(); }, "the player's data", kPatience);

    DatModule& module = DatModule::sharedDatModule();
    module.userData = successOf(response).get("data");
    GamePlayerMgr::sharedPlayer().resetPlayerInfo();
    const JsonValue& user = GamePlayerMgr::getUserInfoData();
    module.spRegrowDeadline = user["last_sp_regrow_time"].asInt() + kStaminaPeriod;
    module.cpRegrowDeadline = user["last_cp_regrow_time"].asInt() + kChallengePeriod;
}

}  // namespace

void showEmptyScene(drive::Driver& driver) {
    Stage::shared().setFrameInterval(kFrameSeconds);
    GameManager& manager = GameManager::sharedGameManager();
    DatModule::sharedDatModule().loadGlobalData();

    Screens screens = gameScreens();
    screens.scenes[SCENE_ID_TITLE] = [](int) { return create<Scene>(); };
    manager.setScreens(std::move(screens));
    manager.runSceneWithID(SCENE_ID_TITLE);
    driver.runUntil([&] { return driver.scene() && !Stage::shared().isFading(); }, "the empty scene",
                    kPatience);
}

void logInWithoutScreens(drive::Driver& driver) {
    DatModule& module = DatModule::sharedDatModule();
    module._router = awaitForm(driver, HttpNetworkManager::requestLoginServerUrl).get("data");
    module.loginData = awaitForm(driver, sendChannelLogin);
    GamePlayerMgr::sharedPlayer().setPlayerUid();
    module.serverLoginData =
        awaitForm(driver, [](const FormCallback& done) { HttpNetworkManager::loginGameSever(done, 0); });
    module.serverLoginData["time_diff"] = 0;  // the server shares the clock
    loadPlayer(driver);
}

}  // namespace tarvo
