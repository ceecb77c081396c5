#include "Classes/Manager/GamePlatformManager.h"

#include <algorithm>
#include <memory>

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
// Orders that the player left unpaid are checked with the others, so the oldest are forgotten. The server
// answers at most 16 calls a batch.
constexpr std::size_t kOrdersWatched = 8;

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
    if (id != 0) watch({id, cents});
    callJava(kChannelClass, "recharge", std::to_string(cents / kCentsPerYuan), std::to_string(id));
}

void GamePlatformManager::watch(Order order) {
    m_orders.push_back(order);
    if (m_orders.size() > kOrdersWatched) m_orders.erase(m_orders.begin());
    m_unfound = std::min(m_unfound, static_cast<int>(m_orders.size()));
}

// The SDK does not say which order was paid, and a newer order may reach it while a payment is under way, so
// every order handed to it is checked until the server has confirmed as many as the SDK reported.
void GamePlatformManager::refelshPayData() {
    m_unfound = std::min(m_unfound + 1, static_cast<int>(m_orders.size()));
    // The scheduler keeps a running timer, so a report that comes while the polls run joins them.
    if (!m_run) m_run = std::make_shared<Run>(Run{.pollsLeft = kOrderPolling.repeats + 1});
    Scheduler::shared().schedule(this, &GamePlatformManager::UpdateTidState, kOrderPolling);
}

void GamePlatformManager::UpdateTidState() {
    if (!m_run) return;
    const std::shared_ptr<Run> run = m_run;
    const bool last = --run->pollsLeft <= 0;
    if (last) m_run = nullptr;
    if (m_unfound <= 0 || m_orders.empty()) {
        if (last) endRun();
        return;
    }
    const auto round = std::make_shared<Round>(Round{.run = run, .last = last, .unanswered = m_orders.size()});
    auto* batch = create<NetModule>();
    // A refusal says only that one order is unpaid; the round tells the player when it finds none.
    batch->setTellsRefusals(false);
    const ReplyCallback checked{
        this, [this, round](const CallReply& reply) { responseRequestRefelshCompleted(reply, *round); }};
    for (const Order& order : m_orders) {
        batch->addRequest(checked, "shop.check_finished_order", {std::to_string(order.id)});
    }
    batch->send();
}

void GamePlatformManager::responseRequestRefelshCompleted(const CallReply& reply, Round& round) {
    --round.unanswered;
    if (reply.ok()) {
        round.found = round.run->found = true;
        confirm(reply.request()[1].parseInt());
    } else {
        round.refusal = NetModule::getErrorText(reply.response(), "warning_systemerror");
    }
    if (round.unanswered != 0) return;
    if (!round.found && !round.run->found && m_unfound > 0) {
        GameManager::sharedGameManager().addAlert(round.refusal);
    }
    if (round.last) endRun();
}

// Once its polls are over, a report that no confirmation matched keeps no later run going; a later report
// checks every order again, so a payment that the server hears of late is still found. A run that began
// meanwhile counts the report until it ends itself.
void GamePlatformManager::endRun() {
    if (!m_run) m_unfound = std::min(m_unfound, 0);
}

void GamePlatformManager::confirm(int orderId) {
    const auto order = std::ranges::find(m_orders, orderId, &Order::id);
    // Two slow polls may confirm the same order.
    if (order == m_orders.end()) return;
    reportToAnalytics(std::to_string(order->id), order->cents);
    m_orders.erase(order);
    if (--m_unfound <= 0) {
        Scheduler::shared().unschedule(this, &GamePlatformManager::UpdateTidState);
        m_run = nullptr;
    }
}

}  // namespace tarvo
