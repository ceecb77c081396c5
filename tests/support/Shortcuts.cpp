/*
 * Brings a started game to an empty scene, and from there to a loaded player, without its login
 * screens. The requests are the game's own, and each wait keeps the driver running until the reply
 * is in. Each reply is stored before the next request goes out, so the steps keep their order.
 */
#include "tests/support/Shortcuts.h"

#include "Classes/Manager/Account.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlatformManager.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Utilites/DatModule.h"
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
    // The callback only stores the body; the checks run after the wait, in the caller's own flow.
    send({create<Object>(), [&body](const HttpResponse& response) { body = response.body; }});
    driver.runUntil([&body] { return body.has_value(); }, "a login reply", kPatience);
    // A body that is not JSON is passed on as it came, so that the error thrown for it shows its
    // text.
    return successOf(JsonValue::parse(*body).value_or(*body));
}

void sendChannelLogin(const FormCallback& done) {
    GamePlatformManager::requestMelkalogin(done, "shortcut-secret", "shortcut");
}

void loadPlayer(drive::Driver& driver) {
    JsonValue response;
    // Null stands for no reply yet, and the wait below ends when that changes.
    HttpNetworkManager::requestPlayerInit(
        {create<Object>(), [&response](const CallReply& reply) { response = reply.response(); }});
    driver.runUntil([&response] { return !response.isNull(); }, "the player's data", kPatience);
    Account::adoptPlayer(successOf(response).get("data"));
}

}  // namespace

void showEmptyScene(drive::Driver& driver) {
    Stage::shared().setFrameInterval(kFrameSeconds);
    GameManager& manager = GameManager::sharedGameManager();
    DatModule::sharedDatModule().loadGlobalData();

    Screens screens = gameScreens();
    // Only the title's scene is swapped for an empty one, and the game's other screens stay
    // registered. This has to happen before the manager is given the set and runs the title.
    screens.scenes[SCENE_ID_TITLE] = [](int) { return create<Scene>(); };
    manager.setScreens(std::move(screens));
    manager.runSceneWithID(SCENE_ID_TITLE);
    // The scene may be there while the fade still runs, so both are waited for.
    driver.runUntil([&] { return driver.scene() && !Stage::shared().isFading(); }, "the empty scene",
                    kPatience);
}

void logInWithoutScreens(drive::Driver& driver) {
    DatModule::sharedDatModule()._router =
        awaitForm(driver, HttpNetworkManager::requestLoginServerUrl).get("data");
    Account::adopt(awaitForm(driver, sendChannelLogin));
    Account::adoptSession(
        awaitForm(driver, [](const FormCallback& done) { HttpNetworkManager::loginGameSever(done, 0); }));
    loadPlayer(driver);
}

}  // namespace tarvo
