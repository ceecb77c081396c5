#include "Classes/Manager/GamePlatformManager.h"

#include <algorithm>

#include "Classes/Constants/Channel.h"
#include "Classes/Manager/Account.h"
#include "Classes/Manager/ChannelEvents.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Utilites/DatModule.h"
#include "Classes/Utilites/DeviceModule.h"
#include "Classes/Utilites/NetModule.h"
#include "base/Form.h"
#include "base/Log.h"
#include "engine/analytics/Analytics.h"
#include "engine/java/Java.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Node.h"

namespace tarvo {
namespace {

constexpr int kCentsPerYuan = 100;
constexpr Timing kOrderPolling{.interval = 5, .repeats = 2};
constexpr int kUmengPaySource = 3;

const JsonValue& upgradeRule() {
    return DatModule::sharedDatModule().loginData.get("data")["client_upgrade"];
}

bool mustUpgrade() {
    return upgradeRule()["force_upgrade"].asInt() == 1 &&
           upgradeRule()["current_version"].asString() != DeviceModule::sharedDeviceModule().getAppVersion();
}

void sendCall(const ReplyCallback& done, std::string_view method, const std::string& argument) {
    auto* batch = create<NetModule>();
    batch->addRequest(done, method, {argument});
    batch->send();
}

void reportToAnalytics(const std::string& orderId, int cents) {
    const double yuan = static_cast<double>(cents) / kCentsPerYuan;
    MobClickCpp::pay(yuan, kUmengPaySource, cents);
    TDVirtualCurrency::onChargeRequest(orderId, "元宝", yuan, "CNY", yuan, "melkaSDK");
    TDVirtualCurrency::onChargeSuccess(orderId);
}

}  // namespace

bool GamePlatformManager::init() {
    ChannelEvents::shared().onLogin = guarded(this, &GamePlatformManager::requestlogin);
    ChannelEvents::shared().onPaySuccess = guarded(this, &GamePlatformManager::refelshPayData);
    return true;
}

void GamePlatformManager::setCurrentLayer(Node* layer) {
    m_currentLayer = layer;
}

void GamePlatformManager::requestlogin(const std::string& sessionId, const std::string& userId) {
    // Once the game has begun, a second login of the SDK must not change whose game it is.
    if (GameManager::sharedGameManager().getCurrentSceneID() != SCENE_ID_TITLE) {
        return Log::warning("the channel's login came after the title had gone");
    }
    requestMelkalogin({this, &GamePlatformManager::responseRequestLoginUrlCompleted}, sessionId, userId);
}

void GamePlatformManager::requestMelkalogin(const FormCallback& done, const std::string& sessionId,
                                            const std::string& userId) {
    const std::string url = DatModule::sharedDatModule()._router.get("url").asString() + "/login_melka.php";
    const FormFields fields{
        {"session_id", sessionId}, {"uid", userId}, {"platform", "melka_apk"}, {"machine", ""}};
    postForm(done, url, "&" + encodeForm(fields), "login_melka");
}

void GamePlatformManager::responseRequestLoginUrlCompleted(const HttpResponse& response) {
    GameManager& game = GameManager::sharedGameManager();
    game.removeLoading();
    const FormReply reply(response);
    if (!reply.ok()) return game.addAlert(reply.errorKey());
    Account::adopt(reply.json());
    if (mustUpgrade()) {
        return game.addAlert("error_id_android", {this, &GamePlatformManager::OnAddAlertCallBack});
    }
    ShowSelectServerLayer();
}

void GamePlatformManager::ShowSelectServerLayer() {
    if (m_currentLayer && m_currentLayer->isOnStage()) showServerList(*m_currentLayer, Account::storedName());
}

void GamePlatformManager::OnAddAlertCallBack() {
    DeviceModule::sharedDeviceModule().openURL(upgradeRule()["upgrade_url"].asString());
}

void GamePlatformManager::requestBuyItem(const std::string& offerId, int cents) {
    sendCall({this, [this, cents](const CallReply& reply) { responseRequestBuyItemCompleted(reply, cents); }},
             "shop.buy_item", offerId);
}

void GamePlatformManager::responseRequestBuyItemCompleted(const CallReply& reply, int cents) {
    if (!reply.ok()) return;
    const int id = reply.response()["order_data"]["tid"].asInt();
    if (id != 0) m_unpaidOrders.push_back({id, cents});
    callJava(kChannelClass, "recharge", std::to_string(cents / kCentsPerYuan), std::to_string(id));
}

// The SDK does not say which order was paid. It is taken to be the newest, as an older one may be abandoned.
void GamePlatformManager::refelshPayData() {
    if (!m_unpaidOrders.empty()) {
        m_paidOrders.push_back(m_unpaidOrders.back());
        m_unpaidOrders.pop_back();
    }
    Scheduler::shared().schedule(this, &GamePlatformManager::UpdateTidState, kOrderPolling);
}

void GamePlatformManager::UpdateTidState() {
    for (const Order& order : m_paidOrders) {
        sendCall({this, &GamePlatformManager::responseRequestRefelshCompleted}, "shop.check_finished_order",
                 std::to_string(order.id));
    }
}

void GamePlatformManager::responseRequestRefelshCompleted(const CallReply& reply) {
    const auto order = std::ranges::find(m_paidOrders, reply.request()[1].parseInt(), &Order::id);
    // Two slow polls may confirm the same order.
    if (!reply.ok() || order == m_paidOrders.end()) return;
    reportToAnalytics(std::to_string(order->id), order->cents);
    m_paidOrders.erase(order);
    if (m_paidOrders.empty()) Scheduler::shared().unschedule(this, &GamePlatformManager::UpdateTidState);
}

}  // namespace tarvo
