/*
 * Runs the generals screen: a touch on a cell of the list shows its general in the detail side,
 * and the buttons there act on him. The general held by the card is the shown one, so the card
 * must be set before anything that asks shownSamuri(). On entering, the view is chosen first, then
 * the list is built, and then a general is picked from it. Replies are merged into the player data
 * before the general and his cell are read again.
 */
#include "Classes/Scenes/Samuri/UISamuriList.h"

#include "Classes/Components/Makers.h"
#include "Classes/Constants/TutorialKey.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Model/SamuriCard.h"
#include "Classes/Scenes/Samuri/PackRules.h"
#include "Classes/Scenes/Samuri/SamuriGraph.h"
#include "Classes/Scenes/Samuri/SamuriLabels.h"
#include "Classes/Scenes/Samuri/SamuriStrengthAlert.h"
#include "engine/scene/Label.h"
#include "engine/widgets/ControlButton.h"

namespace tarvo {
namespace {

constexpr int kSpentStoneOpacity = 120;

}  // namespace

void UISamuriList::bind(Binder& b) {
    // Binds the list pane, the count and the filter button, which listSize() and showList() need
    // later.
    SamuriListScreen::bind(b);
    b.member("m_listSide", m_listSide);
    b.member("m_detailSide", m_detailSide);
    b.member("m_SamuriCard", m_SamuriCard);
    b.member("m_SamuriName", m_SamuriName);
    b.member("m_SamuriLv", m_SamuriLv);
    b.member("m_SamuriEvolution", m_SamuriEvolution);
    b.member("m_SamuriType", m_SamuriType);
    b.member("m_SamuriAtk", m_SamuriAtk);
    b.member("m_SamuriDef", m_SamuriDef);
    b.member("m_SamuriGuile", m_SamuriGuile);
    b.member("m_SamuriSodler", m_SamuriSodler);
    b.member("m_SamuriGraph", m_SamuriGraph);
    b.member("m_IsLockBtnLable", m_IsLockBtnLable);
    b.member("m_SkillPane", m_SkillPane);
    b.member("m_SkillName1", m_skills[0].name);
    b.member("m_SamuriDec1", m_skills[0].description);
    b.member("m_SkillName2", m_skills[1].name);
    b.member("m_SamuriDec2", m_skills[1].description);
    b.member("m_StrengthBtnPane", m_StrengthBtnPane);
    b.control("onPressSettingChief", &UISamuriList::onPressSettingChief);
    b.control("onPressLockSamuri", &UISamuriList::onPressLockSamuri);
    b.control("onStrengthPress", &UISamuriList::onStrengthPress);
    bindEquipPanel(b);
}

void UISamuriList::onEnter() {
    // Has to be known before showPanes(), which chooses between skills and stones by it.
    m_strengthenView = GameManager::sharedGameManager().getCurrentLayerID() == LAYER_ID_SAMURI_STRENGTH;
    m_graph = create<SamuriGraph>();
    m_graph->setSize(m_SamuriGraph->size());
    m_SamuriGraph->addChild(m_graph);
    showPanes(false);
    addList();
    showFirstSamuri();
}

void UISamuriList::onEnterFinished() {
    GameManager& manager = GameManager::sharedGameManager();
    // The formation phase waits until the merge one is done; with both done, nothing starts.
    if (!manager.isTutorialDoneBykey(TutorialKey::Merge)) {
        manager.goTutorialNextMiniStep();
    } else if (!manager.isTutorialDoneBykey(TutorialKey::Formation)) {
        manager.startTutorialPhase(TutorialKey::Formation);
    }
}

void UISamuriList::onExit() {
    // showFirstSamuri() reads this uid on the next visit, so the player finds the same general
    // again. With none shown it is empty.
    GamePlayerMgr::sharedPlayer().setSamuriTagetUid(shownSamuri() ? shownSamuri()->getUID() : "");
}

void UISamuriList::addList() {
    SamuriList* list = SamuriList::createWithData(GamePlayerMgr::getSamuriData(), listSize());
    list->setIsDropable(false);
    list->setTouchDownSelector(guarded(this, &UISamuriList::onTouchDown));
    showList(list);
}

void UISamuriList::showFirstSamuri() {
    Samuri* general = m_list->getSamuriOfIndexByUid(GamePlayerMgr::sharedPlayer().getSamuriTagetUid());
    // The remembered general may be absent from the list, and then the first one is taken. A null
    // after this means that there is none to show.
    if (!general) general = m_list->getSamuriOfIndex(0);
    // Hides the buttons together with the labels; their handlers use shownSamuri() without a null
    // check.
    m_detailSide->setVisible(general != nullptr);
    if (!general) return;
    m_list->select(general->getUID());
    m_list->scrollTo(general->getUID());
    revalidate(general);
}

// The equipment panel takes the place of the list and of the pane below the details. Without it,
// the list shows with either the skills or the stones: equipping false and m_strengthenView true
// give the list and the stones.
void UISamuriList::showPanes(bool equipping) {
    m_EquipPanel->setVisible(equipping);
    m_EquipiListPane->setVisible(equipping);
    m_listSide->setVisible(!equipping);
    m_SkillPane->setVisible(!equipping && !m_strengthenView);
    m_StrengthBtnPane->setVisible(!equipping && m_strengthenView);
    // The pack may have changed while the pane was hidden, so the stones are checked each time it
    // is shown.
    if (m_StrengthBtnPane->isVisible()) revalidateStrenthBtn();
}

Samuri* UISamuriList::shownSamuri() const {
    return m_SamuriCard->getSamuri();
}

void UISamuriList::revalidate(Samuri* general) {
    // Goes first, because showLockCaption() below asks the card for its general.
    m_SamuriCard->revalidateBySamuri(general);
    m_SamuriName->setString(general->getSamuriName());
    m_SamuriLv->setString(levelOutOfLimit(*general));
    m_SamuriEvolution->setString(rankOutOfLimit(*general));
    m_SamuriType->setString(general->getSoldierTypeDesc());
    m_SamuriAtk->setString(general->getAtkDesc());
    m_SamuriDef->setString(general->getDefDesc());
    m_SamuriGuile->setString(general->getIntelDesc());
    m_SamuriSodler->setString(general->getHPDesc());
    m_graph->setCoordinate(general->getGAtk(), general->getGDef(), general->getGIntel(), general->getGHP());
    m_skills[0].show(general->getSkill1());
    m_skills[1].show(general->getSkill2());
    onShowDefaultEquipItem(general->getSkillExtID());
    showLockCaption();
}

void UISamuriList::showLockCaption() {
    // The caption names what a press will do, not the present state: a locked general gets
    // "status_unlock".
    m_IsLockBtnLable->setString(shownSamuri()->getIsLock() ? "status_unlock" : "status_lock");
}

void UISamuriList::SkillLabels::show(const Skill* skill) const {
    showSkillName(*name, skill);
    // A general may lack a skill; the description is then emptied, so that the previous general's
    // text does not stay.
    description->setString(skill ? skill->getSkillDesc() : "");
}

void UISamuriList::revalidateStrenthBtn() {
    // The buttons' tags are the stone types, counted from 1. onStrengthPress() relies on the same
    // numbers.
    for (int type = 1; type <= kStoneTypes; ++type) {
        if (!stoneStacks(GamePlayerMgr::getItemData(), type).empty()) continue;
        auto* button = m_StrengthBtnPane->childByTag<ControlButton>(type);
        button->setEnabled(false);
        button->setOpacity(kSpentStoneOpacity);
    }
}

// The order matters: refresh() takes the general's values from the merged data, and the cell is
// redrawn from the refreshed general.
void UISamuriList::refreshShownSamuri(const CallReply& reply) {
    reply.mergeBaseData();
    shownSamuri()->refresh();
    m_list->redrawSamuri(shownSamuri()->getUID());
}

void UISamuriList::onTouchDown(SamuriListNode& cell) {
    // Takes the cell's own general, so the card and the cell share one object and a refresh
    // reaches both.
    revalidate(cell.getSamuri());
}

void UISamuriList::onPressSettingChief() {
    // The empty callback means that the screen does nothing with the reply.
    HttpNetworkManager::requestSetSamuriPhoto({}, shownSamuri()->getUID());
}

void UISamuriList::onPressLockSamuri() {
    const std::string& uid = shownSamuri()->getUID();
    const ReplyCallback done{this, &UISamuriList::onRequestLockComplete};
    // The lock is read from a general made anew from the player data, so the choice of request
    // does not depend on how old the shown one is.
    if (Samuri::createWithUUid(uid)->getIsLock()) {
        HttpNetworkManager::requestUnLockSamuri(done, uid);
    } else {
        HttpNetworkManager::requestLockSamuri(done, uid);
    }
}

void UISamuriList::onRequestLockComplete(const CallReply& reply) {
    // After a failure the caption stays, and it still fits the unchanged data.
    if (!reply.ok()) return;
    refreshShownSamuri(reply);
    m_SamuriCard->revalidateBySamuri(shownSamuri());
    showLockCaption();
}

void UISamuriList::onStrengthPress(Object* sender) {
    auto* popup =
        LayoutReaderHelper::createLayer<SamuriStrengthAlert>("menu_samuriStrength_alert", this, size());
    if (!popup) return;
    // The target and the stacks must be set before addPopup(), because the popup builds its cards
    // from them in onEnter().
    popup->setSamuriTarget(shownSamuri());
    // The pressed button's tag picks the type: the button with tag 2 opens the popup with the
    // stacks of type 2.
    popup->setItemArray(stoneStacks(GamePlayerMgr::getItemData(), as<Node>(sender)->tag()));
    addPopup(*this, popup);
}

}  // namespace tarvo
