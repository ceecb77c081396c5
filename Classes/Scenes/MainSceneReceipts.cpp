// The replay of purchase receipts that are stored on the device and not yet credited, one after another.
#include "Classes/Scenes/MainScene.h"

#include <utility>

#include "Classes/Manager/GameManager.h"
#include "Classes/Scenes/store/IapModuleUtil.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/NetModule.h"

namespace tarvo {
namespace {

constexpr int kConnectionError = -1;

bool isSoldForMoney(const std::string& productId) {
    const JsonValue& offer = getUnitByID(&DatModule::shop, productId);
    return offer["id"] == productId && offer["costtype"] == "0";
}

// Other slots are kept and passed over: to order their product would spend the player's currency.
int firstPaidSlot(std::string& productId) {
    std::string receipt;
    int slot = IapModuleUtil::getReceipt(receipt, productId);
    while (slot != IapModuleUtil::kNoReceipt && !isSoldForMoney(productId)) {
        slot = IapModuleUtil::getReceipt(receipt, productId, slot + 1);
    }
    return slot;
}

bool isWorthRetrying(const JsonValue& refusal) {
    return refusal["err"].asInt() == kConnectionError || refusal["repeat"].asInt() == 1;
}

void sendQuietly(ReplyCallback done, std::string_view method, JsonValue argument) {
    auto* batch = create<NetModule>();
    batch->addRequest(std::move(done), method, JsonArray(1, argument));
    batch->send();
}

}  // namespace

void MainScene::verifyPurchase() {
    if (m_replayedSlot) return;
    std::string productId;
    const int slot = firstPaidSlot(productId);
    if (slot == IapModuleUtil::kNoReceipt) return GameManager::sharedGameManager().removeLoading();
    m_replayedSlot = slot;
    sendQuietly({this, &MainScene::onPlaceOrder}, "shop.buy_item", productId);
}

void MainScene::onPlaceOrder(const CallReply& reply) {
    if (!reply.ok()) {
        m_replayedSlot.reset();
        GameManager::sharedGameManager().addAlert("操作失败！");
        return;
    }
    std::string receipt;
    std::string productId;
    IapModuleUtil::getReceiptByIndex(*m_replayedSlot, receipt, productId);
    sendQuietly({this, &MainScene::onFinishedOrder}, "shop.finish_order",
                JsonObject{{"tid", reply.response()["tid"].asString()}, {"receipt", receipt}});
}

void MainScene::onFinishedOrder(const CallReply& reply) {
    const int slot = *std::exchange(m_replayedSlot, std::nullopt);
    if (reply.ok() || !isWorthRetrying(reply.response())) IapModuleUtil::eraseReceipt(slot);
    // Once this scene has left, the remaining slots are the next one's.
    if (reply.ok() && isOnStage()) verifyPurchase();
}

}  // namespace tarvo
