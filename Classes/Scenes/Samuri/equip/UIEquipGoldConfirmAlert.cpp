/*
 * Shows what a gold forge of one formula offers, and sends the request once the player agrees. The
 * formula id must be set before revalidate(), which finds both the row and the number of tries by
 * it. The reply is passed on to the smithy, which updates itself from it.
 */
#include "Classes/Scenes/Samuri/equip/UIEquipGoldConfirmAlert.h"

#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Scenes/Samuri/equip/Formula.h"
#include "Classes/Utilites/DatModule.h"
#include "engine/scene/Label.h"

namespace tarvo {

void UIEquipGoldConfirmAlert::bind(Binder& b) {
    b.member("m_rate", m_rate);
    b.member("m_goldSynCost", m_goldSynCost);
    b.control("onButtonOk", &UIEquipGoldConfirmAlert::onButtonOk);
    b.control("onButtonCancel", &UIEquipGoldConfirmAlert::onButtonCancel);
}

void UIEquipGoldConfirmAlert::revalidate() {
    const Formula formula = Formula::withId(m_formulaId);
    const int tries = DatModule::sharedDatModule().userData.get("skill_formulation")[m_formulaId].asInt();
    m_rate->setString(rateText(formula.goldRate(tries)));
    m_goldSynCost->setString(formula.goldCost);
}

void UIEquipGoldConfirmAlert::onButtonOk() {
    HttpNetworkManager::requestFormularSynthesis({this, &UIEquipGoldConfirmAlert::onResponseFormualSucc},
                                                 m_formulaId, HttpNetworkManager::Payment::Gold);
}

void UIEquipGoldConfirmAlert::onResponseFormualSucc(const CallReply& reply) {
    // The weak reference is null once the smithy is gone. The popup closes whether the roll was
    // won or lost; onForged() tells the two apart itself.
    if (m_screen) m_screen->onForged(reply);
    removeFromParent();
}

}  // namespace tarvo
