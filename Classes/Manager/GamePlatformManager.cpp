#include "Classes/Manager/GamePlatformManager.h"

#include "Classes/Constants/Channel.h"
#include "Classes/Manager/Account.h"
#include "Classes/Manager/ChannelEvents.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Utilites/DatModule.h"
#include "Classes/Utilites/DeviceModule.h"
#include "Classes/Utilites/FormReply.h"
#include "Classes/Utilites/NetModule.h"
#include "base/Form.h"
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
    const std::string url = DatModule::sharedDatModule()._router.get("url").asString() + "/login_melka.php";
    const FormFields fields{
        {"session_id", sessionId}, {"uid", userId}, {"platform", "melka_apk"}, {"machine", ""}};
    HttpClient::shared().send({HttpMethod::Post, url, "&" + encodeForm(fields), "login_melka"},
                              guarded(this, &GamePlatformManager::responseRequestLoginUrlCompleted));
}

void GamePlatformManager::responseRequestLoginUrlCompleted(const HttpResponse& response) {
    GameManager& game = GameManager::sharedGameManager();
    game.removeLoading();
    const FormReply reply(response);
    if (!reply.ok()) return game.addAlert(reply.errorKey());
    Account::adopt(reply.json());
    if (mustUpgrade())
        return game.addAlert("error_id_android", {this, &GamePlatformManager::OnAddAlertCallBack});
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
    m_pendingOrder = {reply.response()["order_data"]["tid"].asInt(), cents};
    callJava(kChannelClass, "recharge", std::to_string(cents / kCentsPerYuan),
             std::to_string(m_pendingOrder.id));
}

void GamePlatformManager::refelshPayData() {
    Scheduler::shared().schedule(this, &GamePlatformManager::UpdateTidState, kOrderPolling);
}

void GamePlatformManager::UpdateTidState() {
    const Order order = m_pendingOrder;
    if (order.id == 0) return;
    sendCall({this, [this, order](const CallReply& reply) { responseRequestRefelshCompleted(reply, order); }},
             "shop.check_finished_order", std::to_string(order.id));
}

void GamePlatformManager::responseRequestRefelshCompleted(const CallReply& reply, Order order) {
    // Two slow polls may confirm the same order, and a newer order may be pending by then.
    if (!reply.ok() || !m_reportedOrders.insert(order.id).second) return;
    reportToAnalytics(std::to_string(order.id), order.cents);
    if (m_pendingOrder.id != order.id) return;
    m_pendingOrder = {};
    Scheduler::shared().unschedule(this, &GamePlatformManager::UpdateTidState);
}

}  // namespace tarvo
