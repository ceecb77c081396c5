/*
 * Runs the start of the title: on entry it asks the router for the account server, stores the
 * answer in DatModule and starts the channel's login through Java. A failed request leads to an
 * alert that repeats it when closed. The login button opens the account dialog that fits the
 * status in DatModule's checkAccountData.
 */
#include "Classes/Scenes/Title/TitleLayer.h"

#include "Classes/Components/Makers.h"
#include "Classes/Constants/Channel.h"
#include "Classes/Constants/TouchPriority.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlatformManager.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Scenes/Title/AccountDialogs.h"
#include "Classes/Utilites/DatModule.h"
#include "Classes/Utilites/FormReply.h"
#include "Classes/Utilites/LayoutReaderHelper.h"
#include "Classes/Utilites/SndModule.h"
#include "base/Log.h"
#include "engine/java/Java.h"

namespace tarvo {
namespace {

// onLogin() casts the reply's status number to this type, so the order matters: 0 is None, 1 is
// Visitor and 2 is Registered.
enum class AccountStatus { None, Visitor, Registered };

Node* readAccountDialog(AccountStatus status) {
    switch (status) {
        case AccountStatus::None: return CreateAccountLayer::read();
        case AccountStatus::Visitor: return Register::read();
        case AccountStatus::Registered: return LoginLayer::read();
    }
    // Reached by a status outside 0 to 2, which the cast in onLogin() lets through.
    return nullptr;
}

}  // namespace

void TitleLayer::bind(Binder& b) {
    b.control("OnLogin", &TitleLayer::onLogin);
}

void TitleLayer::onLayoutLoaded() {
    swallowTouchesAt(TouchPriority::TitleLayer);
}

void TitleLayer::onEnter() {
    requestRouter();
}

void TitleLayer::onExit() {
    // The overlay is put up through the shared GameManager and not as a child of this layer, so
    // leaving the title has to take it down explicitly.
    GameManager::sharedGameManager().removeLoading();
}

void TitleLayer::onTouchEnded(const Touch&) {
    SndModule::sharedSndModule().playEffect("sfx_click");
}

void TitleLayer::requestRouter() {
    GameManager::sharedGameManager().addLoading();
    HttpNetworkManager::requestLoginServerUrl({this, &TitleLayer::responseRequestLoginUrlCompleted});
}

void TitleLayer::responseRequestLoginUrlCompleted(const HttpResponse& response) {
    // The overlay is not touched here, since onExit() has already removed the one of this request.
    if (!isOnStage()) return;  // a newer title is making its own request
    const FormReply reply(response);
    if (!reply.ok()) {
        // The alert's callback is requestRouter(), which adds the overlay again, so this one has
        // to go first.
        GameManager::sharedGameManager().removeLoading();
        return GameManager::sharedGameManager().addAlert("warning_connection",
                                                         {this, &TitleLayer::requestRouter});
    }
    DatModule::sharedDatModule()._router = reply.data();
    Log::debug("account server: {}", reply.data()["url"].asString());
    Jni_PlatformLogin();
}

// The busy overlay stays on until the channel's login has an outcome.
void TitleLayer::Jni_PlatformLogin() {
    // Set before the Java call, so that the manager already has this layer however soon the login
    // answers.
    GamePlatformManager::sharedGameManager().setCurrentLayer(this);
    callJava(kChannelClass, "melkaLogin");
}

void TitleLayer::onLogin() {
    const int status = DatModule::sharedDatModule().checkAccountData.get("data")["status"].asInt();
    addPopup(*this, readAccountDialog(static_cast<AccountStatus>(status)));
}

}  // namespace tarvo
