/*
 * Fills the item cards of the reward pane from a JSON file each time the popup enters the stage;
 * the charge button leads on to the shop.
 */
#include "Classes/Scenes/MainLayer/FirstPurchurse/HUDFirstPurchurse.h"

#include "Classes/Manager/GameManager.h"
#include "Classes/Model/ItemCard.h"
#include "Classes/Utilites/DatModule.h"
#include "Classes/Utilites/UpgradablePath.h"

namespace tarvo {

void HUDFirstPurchurse::bind(Binder& b) {
    b.member("m_rewardPane", m_rewardPane);
    b.control("onCharge", &HUDFirstPurchurse::onCharge);
    b.control("onClose", &HUDFirstPurchurse::onClose);
}

void HUDFirstPurchurse::revalidate() {
    JsonValue file;
    if (!DatModule::loadJsonFile(getUpgradablePathFromRelativePath("json/firstpaid.json"), file)) return;
    const JsonValue& gifts = file.get("base");
    // The tag ties a card to its gift: the card tagged 2 reads "itemid2" and "count2". Adding a
    // gift therefore takes a tagged card in the layout and both keys in the file.
    for (ItemCard* card : m_rewardPane->childrenOfType<ItemCard>()) {
        const std::string number = std::to_string(card->tag());
        card->showItem(gifts["itemid" + number].asString());
        card->setItemName(card->getItemName() + "\n" + gifts["count" + number].asString());
    }
}

void HUDFirstPurchurse::onCharge() {
    GameManager::sharedGameManager().turnToLayerInMainScene(LAYER_ID_SHOP);
    removeFromParent();
}

}  // namespace tarvo
