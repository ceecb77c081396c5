/*
 * Draws one general on a plate and keeps hold of that general, so that his state can be changed
 * through the plate later. The overload for a uid makes its own general and passes him to the
 * overload for a pointer, which does all the drawing. The two state setters write to the held
 * general and then redraw the state badge alone. They use m_samuri without a null check, so a
 * revalidateNode() that found a general has to come first.
 */
#include "Classes/Scenes/Samuri/SamuriListNode.h"

#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Model/SamuriCard.h"
#include "Classes/Utilites/LayoutReaderHelper.h"
#include "engine/core/Values.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ControlButton.h"

#include <fmt/core.h>

namespace tarvo {

// Defined here, so that the manager's own files need not know the class.
SamuriListNode* GamePlayerMgr::getSamuriListNode(const std::string& uid) {
    auto* node = LayoutReaderHelper::createLayer<SamuriListNode>("samuriList_node");
    if (node) node->revalidateNode(uid);
    return node;
}

void SamuriListNode::bind(Binder& b) {
    b.member("m_TouchBtn", m_TouchBtn);
    b.member("m_SamuriRarebg1", m_SamuriRarebg1);
    b.member("m_SamuriRarebg2", m_SamuriRarebg2);
    b.member("m_SamuriPhoto", m_SamuriPhoto);
    b.member("m_SamuriRareFg", m_SamuriRareFg);
    b.member("m_SamuriTypeIcon", m_SamuriTypeIcon);
    b.member("m_SamuriName", m_SamuriName);
    b.member("m_SamuriLv", m_SamuriLv);
    b.member("m_SamuriEvoPane", m_SamuriEvoPane);
    b.member("m_SamuriBattleCost", m_SamuriBattleCost);
    b.member("m_costShadow", m_costShadow);
    b.member("m_SamuriState", m_SamuriState);
    b.member("m_SamuriStateLabel", m_SamuriStateLabel);
    b.member("m_selectedSpr", m_selectedSpr);
}

void SamuriListNode::revalidateNode(const std::string& uid) {
    revalidateNode(Samuri::createWithUUid(uid));
}

// A null general leaves the plate, its held general and its user objects as they were.
void SamuriListNode::revalidateNode(Samuri* general) {
    if (!general) return;
    m_samuri = general;
    const int rarity = general->getSamuriRare();
    // The rarity is part of the picture's name: rarity 3 gives "ui_samuriNode_bg1_r3.png", so a
    // new rarity needs both a bg1 and an fg picture.
    m_SamuriRarebg1->setPicture(fmt::format("ui_samuriNode_bg1_r{}.png", rarity));
    m_SamuriRarebg2->setFrame(general->getSamuriPhotoBgFrame());
    m_SamuriRareFg->setPicture(fmt::format("ui_samuriNode_fg_r{}.png", rarity));
    m_SamuriPhoto->setFrame(general->getSamuriPhotoFrame());
    m_SamuriTypeIcon->setFrame(general->getSamuriTypeFrame());

    m_SamuriName->setString(general->getSamuriName());
    m_SamuriLv->setString(fmt::format("Lv:{}", general->getLv()));
    showRankStars(*m_SamuriEvoPane, general->getEvoRank(), general->getMaxEvoRank());
    const std::string cost = std::to_string(general->getSamuriCost());
    // The shadow is a second label with the same text; set both together, or the old number shows
    // behind the new one.
    m_SamuriBattleCost->setString(cost);
    m_costShadow->setString(cost);
    // Reads m_samuri, so it has to follow the assignment above.
    showState();
    setNodeObj(create<StringObject>(general->getUID()));
}

// The plate and its button share one object, so a touch handler that is given the button as sender
// can read the uid without looking for the plate.
void SamuriListNode::setNodeObj(Object* uid) {
    setUserObject(uid);
    m_TouchBtn->setUserObject(uid);
}

void SamuriListNode::setSelected(bool selected) {
    m_selectedSpr->setVisible(selected);
}

void SamuriListNode::setSamuriState(SAMURI_STATE state) {
    m_samuri->setState(state);
    showState();
}

void SamuriListNode::setSamuriOperationState(SAMURI_STATE state) {
    m_samuri->setOperationState(state);
    showState();
}

void SamuriListNode::showState() {
    const std::string state = m_samuri->getSamuriStateStr();
    m_SamuriStateLabel->setString(state);
    // A general with an empty state text shows no badge at all.
    m_SamuriState->setVisible(!state.empty());
}

}  // namespace tarvo
