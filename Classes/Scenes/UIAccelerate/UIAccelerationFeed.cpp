/*
 * Fills a pane with recovery offers suited to the current scene and carries a purchase through to
 * its use. A tap sends the offer's id; the reply to the purchase yields the stack to use, and the
 * reply to the use closes the popup. No purchase is kept in a member: the id travels in the
 * button's tag and then in the request. When either request fails, the popup stays open.
 */
#include "Classes/Scenes/UIAccelerate/UIAccelerationFeed.h"

#include "Classes/Constants/TouchPriority.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Model/ItemCard.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/LayoutReaderHelper.h"
#include "engine/widgets/ControlButton.h"
#include "libs/UIExt/UxHList.h"

namespace tarvo {
namespace {

constexpr int kFullStaminaOffer = 1003;
// These two offers show "Max" instead of an amount. Their ids must agree with the lists in
// assortmentFor.
constexpr int kFullChallengeOffer = 1005;

// The children of a cell.
constexpr int kCardTag = 1;
constexpr int kBuyButtonTag = 2;
constexpr int kRecoveryTag = 3;
constexpr int kPriceTag = 4;

struct Assortment {
    std::vector<int> offerIds;
    // The pane's padding, counted once for each end in showOffers.
    float margin;
};

Assortment assortmentFor(bool challengePoints) {
    if (challengePoints) return {{1004, kFullChallengeOffer}, 50};
    return {{1001, 1002, kFullStaminaOffer}, 5};
}

std::string recoveryLine(const JsonValue& shopRow) {
    const int id = shopRow["id"].parseInt();
    // The amount comes from the item's own row, not from the shop row, which only refers to it by
    // "itemid".
    const JsonValue& item = getUnitByID(&DatModule::itembase, shopRow["itemid"].asString());
    const bool refills = id == kFullStaminaOffer || id == kFullChallengeOffer;
    return getString("battletips_recover") + " " + (refills ? "Max" : item["count"].asString());
}

}  // namespace

void UIAccelerationFeed::bind(Binder& b) {
    b.member("m_pane", m_pane);
    b.control("closeMe", &UIAccelerationFeed::closeMe);
    b.control("onDoNothing", &UIAccelerationFeed::onDoNothing);
}

void UIAccelerationFeed::onLayoutLoaded() {
    const SCENE_ID scene = GameManager::sharedGameManager().getCurrentSceneID();
    // offerChallengePoints can call showOffers again later, which is why the pane is cleared there
    // first.
    showOffers(scene == SCENE_ID_PVP || scene == SCENE_ID_BOSS);
}

void UIAccelerationFeed::showOffers(bool challengePoints) {
    const Assortment assortment = assortmentFor(challengePoints);
    m_pane->clear();
    m_pane->setPadding(assortment.margin);
    // Two cells of width 200 with a margin of 50 give 100 + 400 = 500.
    float width = 2 * assortment.margin;
    for (const int id : assortment.offerIds) {
        Node* cell = getBaseNode(getUnitByID(&DatModule::shop, id));
        // The pane keeps its former size when a cell cannot be built.
        if (!cell) return;
        width += cell->size().width;
        m_pane->appendChild(cell);
    }
    // The pane is anchored at its middle, so this centres two cells as well as three.
    m_pane->setSize({width, m_pane->size().height});
}

Node* UIAccelerationFeed::getBaseNode(const JsonValue& shopRow) {
    Node* cell = LayoutReaderHelper::createNode("node_accelerate_feed", this, m_pane->size());
    if (!cell) return nullptr;
    cell->childByTag<ItemCard>(kCardTag)->showItem(shopRow["itemid"].asString());
    cell->childByTag<Label>(kRecoveryTag)->setString(recoveryLine(shopRow));
    cell->childByTag<Label>(kPriceTag)->setString(shopRow["cost"].asString());

    auto* buy = cell->childByTag<ControlButton>(kBuyButtonTag);
    buy->setTouchPriority(TouchPriority::RecoveryPopupButton);
    // Replaces kBuyButtonTag with the offer's id, which purchursItem reads back. From here on the
    // button can no longer be found under kBuyButtonTag.
    buy->setTag(shopRow["id"].parseInt());
    buy->addHandler(this, &UIAccelerationFeed::purchursItem);
    return cell;
}

void UIAccelerationFeed::purchursItem(Object* sender, ControlEvent) {
    // The id sent here is what onPlaceOrder finds again as request()[1].
    HttpNetworkManager::requestBuyItem({this, &UIAccelerationFeed::onPlaceOrder},
                                       stringForInt(as<Node>(sender)->tag()));
}

void UIAccelerationFeed::onPlaceOrder(const CallReply& reply) {
    if (!reply.ok()) return;
    // The delta may also bring news of other stacks.
    const int itemId = getUnitByID(&DatModule::shop, reply.request()[1].asString())["itemid"].parseInt();
    for (const auto& [uid, stack] : reply.baseData()["pack"].asObject()) {
        if (stack["iid"] != itemId) continue;
        // Uses the first stack of the item and stops, so one purchase leads to at most one use.
        // Without a matching stack nothing is sent.
        return HttpNetworkManager::requestUseItemInPropsBox({this, &UIAccelerationFeed::onCompleteRequestUse},
                                                            uid);
    }
}

void UIAccelerationFeed::onCompleteRequestUse(const CallReply& reply) {
    // An empty "pack" means that no stack changed, so the popup stays.
    if (reply.ok() && !reply.baseData()["pack"].empty()) closeMe();
}

}  // namespace tarvo
