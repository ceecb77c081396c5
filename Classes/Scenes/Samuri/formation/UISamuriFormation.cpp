/*
 * Ties the list of generals to a row of team pages, of which one is on show. On entry the list is
 * built first and the pages after it, because each page finds its saved generals in that list. The
 * pages change their own lineups and call back for what they share: the selection, the plates in
 * the list, the battle cost and the tutorial. Dragging a general back onto the list is decided
 * here, while drops on positions are decided by the page.
 */
#include "Classes/Scenes/Samuri/formation/UISamuriFormation.h"

#include "Classes/Constants/TutorialKey.h"
#include "Classes/Constants/TutorialStep.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Scenes/Samuri/formation/SamuriFormationNode.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/LayoutReaderHelper.h"
#include "engine/scene/Label.h"
#include "engine/widgets/ControlButton.h"
#include "libs/UIExt/UxDroppableMenuItemImage.h"

#include <fmt/core.h>

namespace tarvo {
namespace {

constexpr int kPreviousTag = 100;
constexpr int kNextTag = 200;
constexpr float kPagingSeconds = 0.4f;

}  // namespace

void UISamuriFormation::bind(Binder& b) {
    SamuriListScreen::bind(b);
    b.member("m_DropListContainer", m_DropListContainer);
    b.member("m_formtionScroller", m_formtionScroller);
    b.member("m_battleCost", m_battleCost);
    b.member("m_samuriInfoPane", m_samuriInfoPane);
    b.member("m_SamuriName", m_SamuriName);
    b.member("m_SamuriLv", m_SamuriLv);
    b.member("m_SamuriEvo", m_SamuriEvo);
    b.member("m_SamuriAtk", m_SamuriAtk);
    b.member("m_SamuriDef", m_SamuriDef);
    b.member("m_SamuriInt", m_SamuriInt);
    b.member("m_SamuriHP", m_SamuriHP);
    b.member("m_SkillName1", m_SkillName1);
    b.member("m_SkillName2", m_SkillName2);
    b.member("m_SamuriCost", m_SamuriCost);
    b.control("onScrollFormationGroup", &UISamuriFormation::onScrollFormationGroup);
}

void UISamuriFormation::onEnter() {
    revalidateSamuriList();
    initFromationGroup();
}

void UISamuriFormation::onEnterFinished() {
    GameManager& manager = GameManager::sharedGameManager();
    if (manager.isTutorialDoneBykey(TutorialKey::Formation)) return;
    // The step has to advance first, as the check below acts only while the tutorial stands at the
    // drag step.
    manager.goTutorialNextMiniStep();
    // The panels have placed theirs by now.
    passTutorialDragIfNobodyFits();
}

// The guide asks for a drag only while the team on show can take one; else the team goes home as it is.
void UISamuriFormation::passTutorialDragIfNobodyFits() {
    GameManager& manager = GameManager::sharedGameManager();
    if (manager.isTutorialDoneBykey(TutorialKey::Formation) ||
        manager.getTutorialStep() != TutorialStep::FormationDrag)
        return;
    // Without any page there is no current one to ask for, and at() would throw.
    const SamuriFormationNode* team = m_teams.empty() ? nullptr : getCurFormationPane();
    const int limit = GamePlayerMgr::sharedPlayer().getBattleCostByPlayerLv();
    // A locked team, a full one, or one whose limit no free general fits under falls through to
    // the skip below.
    if (team && !team->getIsLocked() && takesAFreeGeneral(team->getFormaitonArray(), m_list->generals(), limit))
        return;
    manager.startTutorialPhase(TutorialKey::Formation, TutorialStep::HomeFromFormation);
    manager.sayInTutorial("tuto_hint_team_as_is");
}

void UISamuriFormation::onExit() {
    GameManager& manager = GameManager::sharedGameManager();
    if (!manager.isTutorialDoneBykey(TutorialKey::Formation)) {
        manager.saveTutorialProgress(TutorialKey::Formation);
    }
}

JsonValue UISamuriFormation::getPlayerFormation() const {
    // A saved team that has no panel goes back as it came.
    JsonValue teams = GamePlayerMgr::getEmBattleData();
    for (const SamuriFormationNode* team : m_teams) {
        // Locked teams are left out on purpose: an entry for one would make setTeamId() take it
        // for unlocked when it is read back.
        if (!team->getIsLocked()) teams[team->getTeamId()] = team->getFormation();
    }
    return teams;
}

void UISamuriFormation::revalidateSamuriList() {
    SamuriList* list = SamuriList::createWithData(GamePlayerMgr::getSamuriData(), listSize());
    list->setIsDelayTouchDown(true);
    list->setTouchDownSelector(guarded(this, &UISamuriFormation::onShowSamuriInfo));
    list->setTouchMoveSelector(guarded(this, &UISamuriFormation::onReleaseSamuri));
    list->setTouchUpSelctor(guarded(this, &UISamuriFormation::onReleaseSamuri));
    showList(list);
    m_DropListContainer->setFilter(this, &UISamuriFormation::filterList);
    m_DropListContainer->setListener(this, &UISamuriFormation::onDroppedOnList);
}

// At most one plate is selected across the list and the positions. The one on a position is
// remembered in m_selectedCell and is unmarked here before the list makes its own choice.
void UISamuriFormation::selectInList(const std::string& uid) {
    if (m_selectedCell) m_selectedCell->setSelected(false);
    m_selectedCell = nullptr;
    m_list->select(uid);
}

void UISamuriFormation::setItemSelected(SamuriListNode& cell) {
    // Comes first because it also resets m_selectedCell; done afterwards, it would undo the new
    // selection.
    selectInList({});
    m_selectedCell = &cell;
    cell.setSelected(true);
}

bool UISamuriFormation::filterList(UxDroppable* source, Node* node, UxDroppable*) {
    const auto* item = UxDroppableMenuItemImage::of(source);
    auto* team = item ? item->findAncestor<SamuriFormationNode>() : nullptr;
    if (!team) return false;
    // The last general may not leave, so an unlocked team that has somebody never becomes empty by
    // dragging.
    if (getPlayerCountInFormation(team->getFormaitonArray()) <= 1) {
        GameManager::sharedGameManager().addAlert("error_40002");
        return false;
    }
    team->removeDropableFromFormation(item->tag());
    selectInList(as<SamuriListNode>(node)->getSamuri()->getUID());
    return true;
}

void UISamuriFormation::onDroppedOnList(UxDroppable* container, Node*) {
    // The list has a plate of its own for that general.
    container->setDraggable(nullptr);
}

void UISamuriFormation::initFromationGroup() {
    m_formtionScroller->setTouchEnabled(false);
    m_formtionScroller->setDelegate(this);
    const Size page = m_formtionScroller->size();
    for (const JsonValue& row : getRows(&DatModule::teamcostlist)) {
        auto* team =
            LayoutReaderHelper::createLayer<SamuriFormationNode>("node_samuri_formation", nullptr, page);
        // Stops instead of skipping, so the indexes stay without gaps. Saved teams that get no
        // page are still kept by getPlayerFormation().
        if (!team) break;
        // The number of pages so far is the new page's index, which sets both its place and its
        // tag: with pages 640 wide the third one gets tag 2 and stands at x = 1280.
        team->setPosition({page.width * static_cast<float>(m_teams.size()), 0});
        m_formtionScroller->container()->addChild(team, 0, static_cast<int>(m_teams.size()));
        // Must come before revalidateForamtion(): giving an empty team its default general
        // refreshes the battle cost, which reads the current page from m_teams.
        m_teams.emplace_back(team);
        team->setSamuriList(m_list);
        team->setTeamId(row["id"].asString());
        team->revalidateForamtion();
    }
    m_formtionScroller->setContentSize({page.width * static_cast<float>(m_teams.size()), page.height});
    if (!m_teams.empty()) showTeam(0);
}

SamuriFormationNode* UISamuriFormation::getCurFormationPane() const {
    return m_teams.at(static_cast<std::size_t>(m_teamIdx));
}

const Lineup& UISamuriFormation::getCurFormationArray() const {
    return getCurFormationPane()->getFormaitonArray();
}

// The index has to be valid. The old page is disabled before m_teamIdx moves on, since it is found
// through that index. For the first team both calls reach the same page, which ends up enabled.
void UISamuriFormation::showTeam(int index) {
    getCurFormationPane()->disableFormationFilter();
    m_teamIdx = index;
    getCurFormationPane()->enableFormationFilter();
    childByTag(kPreviousTag)->setVisible(index > 0);
    // With three teams the next button shows at index 0 and 1 and is hidden at 2.
    childByTag(kNextTag)->setVisible(index + 1 < std::ssize(m_teams));
    revalidateBattleCost();
}

void UISamuriFormation::onScrollFormationGroup(Object* sender) {
    const int index = m_teamIdx + (as<Node>(sender)->tag() == kNextTag ? 1 : -1);
    if (index < 0 || index >= std::ssize(m_teams)) return;
    // Both buttons go off before the page slides, so a second tap cannot start another turn
    // halfway.
    enablePageButtons(false);
    showTeam(index);
    // Generals may have been freed since this page was last drawn, so an empty team gets another
    // chance at a default one.
    getCurFormationPane()->revalidateForamtion();
    // The content moves left to bring a page into view, hence the minus: a page at x = 1280 needs
    // an offset of -1280.
    m_formtionScroller->setContentOffset({-getCurFormationPane()->position().x, 0}, kPagingSeconds);
}

void UISamuriFormation::enablePageButtons(bool enabled) {
    for (const int tag : {kPreviousTag, kNextTag}) childByTag<ControlButton>(tag)->setEnabled(enabled);
}

// Shows the cost of the team on show against the player's limit, for example "23/40". An edit of
// any page leads here, but the numbers are the current page's.
void UISamuriFormation::revalidateBattleCost() {
    m_battleCost->setString(fmt::format("{}/{}", getCurBattleCost(getCurFormationArray()),
                                        GamePlayerMgr::sharedPlayer().getBattleCostByPlayerLv()));
}

}  // namespace tarvo
