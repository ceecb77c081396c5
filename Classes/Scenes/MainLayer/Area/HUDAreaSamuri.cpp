/*
 * Fills the popup from two tables as it enters the stage and reports the player's decision to the
 * map it lies on. The area's row gives the name, the description and the starting general, who in
 * turn supplies the card and the four values. Confirming sends the area to the server; an accepted
 * reply saves the tutorial step and lets the map close, while cancelling goes back to choosing.
 */
#include "Classes/Scenes/MainLayer/Area/HUDAreaSamuri.h"

#include "Classes/Components/NUIControlButton.h"
#include "Classes/Constants/TouchPriority.h"
#include "Classes/Constants/TutorialKey.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Model/SamuriCard.h"
#include "Classes/Scenes/MainLayer/Area/HUDArea.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "engine/scene/Label.h"

namespace tarvo {

void HUDAreaSamuri::bind(Binder& b) {
    b.member("m_areaName", m_areaName);
    b.member("m_areaDesc", m_areaDesc);
    b.member("m_SamuriCard", m_SamuriCard);
    b.member("m_ConfirmBtn", m_ConfirmBtn);
    b.member("m_SamuriAtk", m_SamuriAtk);
    b.member("m_SamuriInt", m_SamuriInt);
    b.member("m_SamuriDef", m_SamuriDef);
    b.member("m_SamuriHP", m_SamuriHP);
    b.control("onConfirm", &HUDAreaSamuri::onConfirm);
    b.control("onCancelChoose", &HUDAreaSamuri::onCancelChoose);
}

void HUDAreaSamuri::onLayoutLoaded() {
    swallowTouchesAt(TouchPriority::Popup);
    m_ConfirmBtn->setTouchPriority(TouchPriority::PopupButton);
}

void HUDAreaSamuri::revalidate() {
    const JsonValue& area = getUnitByID(&DatModule::areabase, m_areaId);
    m_areaName->setString(getString(area["name"].asString()));
    m_areaDesc->setString(getString(area["desc"].asString()));

    // Two lookups in a row: the area's "startwj" finds a row of wjbase, and that row's "id" is
    // what the card and the general are made from.
    const std::string& sid = getUnitByID(&DatModule::wjbase, area["startwj"].asString())["id"].asString();
    m_SamuriCard->revalidateSamuriBySid(sid);
    m_SamuriCard->showSamuriName();
    const Samuri* general = Samuri::createWithSid(sid);
    // By now the card and the area's texts are set; without a general only the four value labels
    // stay as they were.
    if (!general) return;
    m_SamuriAtk->setString(general->getAtkDesc());
    m_SamuriDef->setString(general->getDefDesc());
    m_SamuriInt->setString(general->getIntelDesc());
    m_SamuriHP->setString(general->getHPDesc());
}

void HUDAreaSamuri::onConfirm() {
    HttpNetworkManager::requestSetArea({this, &HUDAreaSamuri::requestSetAreaComplete},
                                       stringForInt(getAreaId()));
}

void HUDAreaSamuri::onCancelChoose() {
    if (auto* map = findAncestor<HUDArea>()) map->resumeChoosing();
    removeFromParent();
}

void HUDAreaSamuri::requestSetAreaComplete(const CallReply& reply) {
    // A refused choice leaves the popup open, so the player can confirm again or cancel.
    if (!reply.ok()) return;
    GameManager::sharedGameManager().saveTutorialProgress(TutorialKey::Area);
    // The popup does not remove itself here; it goes when the map above it in the tree is removed.
    if (auto* map = findAncestor<HUDArea>()) map->setAreanComplete();
}

}  // namespace tarvo
