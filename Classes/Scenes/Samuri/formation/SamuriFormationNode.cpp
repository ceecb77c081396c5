/*
 * Keeps one team's lineup in step with three things: the plates on its positions, the state of
 * each general and the battle cost shown by the editor. The lineup is filled from the saved
 * formation, and after that changes through drops, removals and the default general given to an
 * empty team. Each general who joins or leaves passes through setSamuriState(), which also
 * refreshes his plate in the list. Drops arrive at filterFormation(), which either swaps two
 * positions of this team or lets enlist() apply the team rules to a general from the list.
 */
#include "Classes/Scenes/Samuri/formation/SamuriFormationNode.h"

#include <algorithm>
#include <utility>

#include "Classes/Constants/TutorialKey.h"
#include "Classes/Constants/TutorialStep.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Scenes/Samuri/SamuriList.h"
#include "Classes/Scenes/Samuri/formation/UISamuriFormation.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/ResIcons.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "libs/UIExt/UxDroppableMenuItemImage.h"
#include "libs/UIExt/UxMenu.h"

namespace tarvo {
void SamuriFormationNode::bind(Binder& b) {
    b.member("m_infoPane", m_infoPane);
    b.member("m_formationNode", m_formationNode);
    b.member("m_unlockCost", m_unlockCost);
    b.member("m_costType", m_costType);
    b.member("m_teamTitle", m_teamTitle);
    b.control("unLockForm", &SamuriFormationNode::unLockForm);
}

void SamuriFormationNode::onLayoutLoaded() {
    // Each position's menu item carries its number, 1 to 6, as its tag; the drop filter and the
    // lineup both count on that.
    for (int position = 1; position <= kTeamPositions; ++position) {
        UxDroppableMenuItemImage* item = getDroppableByTag(position);
        item->setHandler(this, &SamuriFormationNode::onShowDetainInfo);
        item->setFilter(this, &SamuriFormationNode::filterFormation);
    }
    // Every page starts deaf to touches, until the editor shows it and enables it.
    disableFormationFilter();
}

// The editor is searched for among the ancestors, so the panel must already hang in its tree.
// setTeamId() needs the list to turn saved uids into generals.
void SamuriFormationNode::setSamuriList(SamuriList* list) {
    m_list = list;
    m_editor = findAncestor<UISamuriFormation>();
}

SamuriList* SamuriFormationNode::getSamuriList() const {
    return m_list;
}

void SamuriFormationNode::setTeamId(std::string teamId) {
    m_teamId = std::move(teamId);
    const JsonValue& saved = GamePlayerMgr::getEmBattleData()[m_teamId];
    // A missing entry is what marks a team as locked, so an entry that is saved, even one with
    // nobody in it, means unlocked.
    m_locked = saved.isNull();
    for (int position = 1; position <= kTeamPositions; ++position) {
        generalAt(position) = m_list->getSamuriOfIndexByUid(saved[std::to_string(position)].asString());
    }
}

JsonValue SamuriFormationNode::getFormation() const {
    JsonValue formation;
    int position = 0;
    for (const Samuri* general : m_lineup) {
        formation[std::to_string(++position)] = general ? general->getUID() : "0";
    }
    return formation;
}

void SamuriFormationNode::revalidateForamtion() {
    m_teamTitle->setString("teamchange_teamname_" + m_teamId);
    m_infoPane->setVisible(m_locked);
    m_formationNode->setVisible(!m_locked);
    if (m_locked) return revalidateInfo();

    for (int position = 1; position <= kTeamPositions; ++position) revalidatePosition(position);
    // The first free general is placed only when nobody is there. Placing him marks him as taken,
    // so the next empty team finds somebody else.
    if (getPlayerCountInFormation(m_lineup) > 0) return;
    if (Samuri* leader = getDefautSamuriToSetFormation()) setDropableInformation(1, *leader);
}

void SamuriFormationNode::revalidateInfo() {
    const JsonValue& row = getUnitByID(&DatModule::teamcostlist, m_teamId);
    m_unlockCost->setString(row["costcount"].asString());
    m_costType->setFrame(UtilTool::getResFrameBy(row["costtype"].parseInt()));
}

void SamuriFormationNode::setPositionsEnabled(bool enabled) {
    m_formationNode->setEnabled(enabled);
    for (int position = 1; position <= kTeamPositions; ++position) {
        getDroppableByTag(position)->setEnabled(enabled);
    }
}

UxDroppableMenuItemImage* SamuriFormationNode::getDroppableByTag(int position) const {
    return m_formationNode->childByTag<UxDroppableMenuItemImage>(position);
}

// Returns a reference, so callers can assign to the position or swap it. Position 1 is index 0 and
// 6 is index 5; anything outside that range makes at() throw.
Samuri*& SamuriFormationNode::generalAt(int position) {
    return m_lineup.at(static_cast<std::size_t>(position - 1));
}

// Makes the plate match the lineup. The plate is made anew for the general standing there, and an
// empty position gets a null draggable, which takes away the old one.
void SamuriFormationNode::revalidatePosition(int position) {
    UxDroppableMenuItemImage* item = getDroppableByTag(position);
    Samuri* general = generalAt(position);
    SamuriListNode* cell = general ? GamePlayerMgr::getSamuriListNode(general->getUID()) : nullptr;
    if (cell) {
        cell->revalidateNode(general);
        cell->centerIn(item->size());
    }
    item->setDraggable(cell);
}

// The general must not be in a team yet, since no other position is cleared of him here; both
// callers check his state first. Whoever stood here is freed before the pointer is overwritten, as
// nothing else in the lineup remembers him.
void SamuriFormationNode::setDropableInformation(int position, Samuri& general) {
    if (Samuri* replaced = generalAt(position)) setSamuriState(*replaced, SAMURI_STATE_FREE);
    generalAt(position) = &general;
    setSamuriState(general, SAMURI_STATE_FORMATION);
    revalidatePosition(position);
    m_editor->revalidateBattleCost();
}

void SamuriFormationNode::removeDropableFromFormation(int position) {
    // The exchange empties the position and hands back the leaver in one step, so
    // revalidatePosition() below already sees it empty. An empty position changes no state.
    if (Samuri* leaver = std::exchange(generalAt(position), nullptr)) {
        setSamuriState(*leaver, SAMURI_STATE_FREE);
    }
    revalidatePosition(position);
    m_editor->revalidateBattleCost();
}

void SamuriFormationNode::setSamuriState(Samuri& general, SAMURI_STATE state) {
    general.setState(state);
    m_editor->resetNodeStateInList(general.getUID());
}

// Returns the last choice while he is still free, else the first free general in list order, or
// null when all of them are in teams.
Samuri* SamuriFormationNode::getDefautSamuriToSetFormation() {
    const auto isFree = [](const Samuri* general) {
        return general && general->getState() != SAMURI_STATE_FORMATION;
    };
    // The one found earlier may have joined another team since.
    if (isFree(m_defaultGeneral)) return m_defaultGeneral;
    const auto& generals = m_list->generals();
    const auto found = std::find_if(generals.begin(), generals.end(), isFree);
    m_defaultGeneral = found == generals.end() ? nullptr : found->get();
    return m_defaultGeneral;
}

void SamuriFormationNode::onShowDetainInfo(Object* sender) {
    auto* cell = as<SamuriListNode>(as<UxDroppableMenuItemImage>(sender)->getDraggable());
    if (cell) m_editor->setItemSelected(*cell);
}

void SamuriFormationNode::unLockForm() {
    // The editor gives each panel its index as tag, so a button on a page that is not on show does
    // nothing.
    if (tag() != m_editor->getTeamIdx()) return;
    // A team is given a general as soon as it is unlocked, so there has to be a free one before
    // the player pays.
    if (!getDefautSamuriToSetFormation()) return GameManager::sharedGameManager().addAlert("error_team_x01");
    HttpNetworkManager::requestUnlockFormationTeam({this, &SamuriFormationNode::responseUnlockTeamComplete},
                                                   m_teamId);
}

void SamuriFormationNode::responseUnlockTeamComplete(const CallReply& reply) {
    // The editor may have been closed while the request was under way. On failure the page stays
    // locked and keeps showing the price.
    if (!reply.ok() || !m_editor) return;
    // Cleared first, because revalidateForamtion() would otherwise show the price again and give
    // the team no general.
    m_locked = false;
    revalidateForamtion();
    m_editor->passTutorialDragIfNobodyFits();
}

bool SamuriFormationNode::filterFormation(UxDroppable* source, Node* node, UxDroppable* target) {
    m_editor->onHideSamuriInfo();
    const auto* from = UxDroppableMenuItemImage::of(source);
    const int position = UxDroppableMenuItemImage::of(target)->tag();
    auto* cell = as<SamuriListNode>(node);
    if (m_locked || source == target || !from || !cell) return false;

    // A plate that is not from this team's own positions is taken only if it comes from the list;
    // one from elsewhere is turned away.
    if (from->parent() != m_formationNode.get()) {
        if (from->findAncestor<SamuriList>()) enlist(*cell, position);
        // The list gets its plate back; the position has one of its own.
        return false;
    }
    // Also covers a move to an empty position: dragging from 2 to an empty 5 leaves 2 null, and
    // its plate is cleared. Only the source is rebuilt, as the target receives the dragged plate.
    // The members stay the same, so neither their states nor the cost need a refresh.
    std::swap(generalAt(from->tag()), generalAt(position));
    revalidatePosition(from->tag());
    m_editor->setItemSelected(*cell);
    return true;
}

// Ignores a general who is in any team already, without an alert. Otherwise the rules are asked
// before anything changes, so a refusal leaves lineup, states and cost as they were.
void SamuriFormationNode::enlist(SamuriListNode& cell, int position) {
    Samuri& general = *cell.getSamuri();
    if (general.getState() == SAMURI_STATE_FORMATION) return;
    GameManager& manager = GameManager::sharedGameManager();
    const int limit = GamePlayerMgr::sharedPlayer().getBattleCostByPlayerLv();
    if (const auto reason = whyNotJoin(m_lineup, position, general, limit); !reason.empty()) {
        return manager.addAlert(reason);
    }

    setDropableInformation(position, general);
    // Selects the new plate on the position, which exists only after setDropableInformation(). The
    // dragged one is deselected below, so that the two do not both look chosen.
    onShowDetainInfo(getDroppableByTag(position));
    // The plate is still in the air, out of the list's reach.
    cell.revalidateNode(&general);
    cell.setSelected(false);
    if (!manager.isTutorialDoneBykey(TutorialKey::Formation)) {
        manager.startTutorialPhase(TutorialKey::Formation, TutorialStep::HomeFromFormation);
    }
}

}  // namespace tarvo
