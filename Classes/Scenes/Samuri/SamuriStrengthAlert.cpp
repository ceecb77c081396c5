/*
 * Shows a card for each stack it was given, keeps one card selected and sends that stack's key
 * with the general's uid when the player uses it. The key travels as the user object of the card's
 * photo, where both the description and the request look it up. A successful reply updates the
 * player data, then the general, then the screen behind, and closes the popup.
 */
#include "Classes/Scenes/Samuri/SamuriStrengthAlert.h"

#include "Classes/Constants/TouchPriority.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Model/ItemCard.h"
#include "Classes/Scenes/Samuri/PackRules.h"
#include "Classes/Scenes/Samuri/UISamuriList.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "engine/core/Values.h"
#include "libs/UIExt/UxHList.h"

namespace tarvo {
namespace {

std::string stackKeyOf(const ItemCard& card) {
    return textOf(card.photo()->userObject());
}

}  // namespace

void SamuriStrengthAlert::bind(Binder& b) {
    b.member("m_PropsListPane", m_PropsListPane);
    b.member("m_stoneDesc", m_stoneDesc);
    b.control("onUseProps", &SamuriStrengthAlert::onUseProps);
    b.control("onCloseMe", &SamuriStrengthAlert::onCloseMe);
}

void SamuriStrengthAlert::revalidate() {
    for (const std::string& key : m_stacks) {
        const JsonValue& stack = GamePlayerMgr::getItemData()[key];
        ItemCard* card = GamePlayerMgr::getItemCardNode(stringForInt(stack["iid"].asInt()));
        if (!card) return;
        card->setItemCount(stack["num"].asInt());
        card->setPhotoHandler(this, &SamuriStrengthAlert::selectedItem, create<StringObject>(key));
        card->setPhotoPriority(TouchPriority::PopupButton);
        m_PropsListPane->appendChild(card);
        // The first card is selected as if it had been tapped. This has to follow
        // setPhotoHandler(), which gives the photo the key that selectedItem() looks up.
        if (!m_selected) selectedItem(card->photo());
    }
    // The few cards of a kind stand in the middle.
    const float cardsWidth = m_PropsListPane->getContentPane()->size().width;
    // The pane shrinks to its cards: cards 300 wide in a pane of 480 make it 300. Wider content
    // leaves the pane as it is.
    if (cardsWidth < m_PropsListPane->size().width) {
        m_PropsListPane->setSize({cardsWidth, m_PropsListPane->size().height});
    }
}

void SamuriStrengthAlert::selectedItem(Object* sender) {
    if (m_selected) m_selected->setItemNormState();
    // The sender is the photo, so the card is found by walking up from it.
    m_selected = as<Node>(sender)->findAncestor<ItemCard>();
    m_selected->setItemSelectedState();
    const JsonValue& stack = GamePlayerMgr::getItemData()[stackKeyOf(*m_selected)];
    m_stoneDesc->setString(itemRowOf(stack)["desc"].asString());
}

void SamuriStrengthAlert::onUseProps() {
    // With no stacks there is no selection, and the press does nothing.
    if (!m_selected) return;
    HttpNetworkManager::requestSamuriForge({this, &SamuriStrengthAlert::onRequestUseComplete},
                                           m_target->getUID(), stackKeyOf(*m_selected));
}

void SamuriStrengthAlert::onRequestUseComplete(const CallReply& reply) {
    // A failed call leaves the popup open with its selection, so the player can press again.
    if (!reply.ok()) return;
    // The batch does not merge this call's delta.
    reply.mergeBaseData();
    m_target->refresh();
    if (auto* screen = findAncestor<UISamuriList>()) {
        screen->revalidate(m_target);
        // The stone just used may have been the last of its kind, and its button must then go
        // dead.
        screen->revalidateStrenthBtn();
    }
    // Comes last, since the search for the screen above needs the popup to be still attached.
    removeFromParent();
}

}  // namespace tarvo
