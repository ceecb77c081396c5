// The formation editor's info pane, which shows while a general of the list is held.
#include "Classes/Model/SamuriCard.h"
#include "Classes/Scenes/Samuri/SamuriLabels.h"
#include "Classes/Scenes/Samuri/formation/UISamuriFormation.h"
#include "engine/scene/Label.h"
#include "engine/widgets/ControlButton.h"

namespace tarvo {
namespace {

constexpr float kCostIconScale = 0.6f;
constexpr float kCostIconGap = 2;

// The row ends at the pane's right edge.
void showCostIcons(Node& pane, int cost) {
    showCostPoints(pane, cost, kCostIconScale);
    int toTheEnd = cost;
    for (Node* icon : pane.children()) {
        const float step = icon->size().width * kCostIconScale + kCostIconGap;
        icon->setAnchor({});
        icon->setPosition({pane.size().width - static_cast<float>(toTheEnd--) * step, 0});
    }
}

}  // namespace

void UISamuriFormation::onShowSamuriInfo(SamuriListNode& cell) {
    // The call comes late, so a short tap is over by now.
    if (!cell.getTouchButton()->isHighlighted()) return;
    selectInList(cell.getSamuri()->getUID());
    revalidateSamuriInfo(*cell.getSamuri());
    m_samuriInfoPane->setVisible(true);
    m_heldButton = cell.getTouchButton();
    schedule(&UISamuriFormation::hideInfoOnceLetGo);
}

void UISamuriFormation::onReleaseSamuri(SamuriListNode& cell) {
    selectInList(cell.getSamuri()->getUID());
    onHideSamuriInfo();
}

// A finger that leaves the plate in one leap, or a cancelled touch, tells the list nothing.
void UISamuriFormation::hideInfoOnceLetGo() {
    if (!m_heldButton || !m_heldButton->isHighlighted()) onHideSamuriInfo();
}

void UISamuriFormation::onHideSamuriInfo() {
    m_samuriInfoPane->setVisible(false);
    unschedule(&UISamuriFormation::hideInfoOnceLetGo);
}

void UISamuriFormation::revalidateSamuriInfo(Samuri& general) {
    m_SamuriName->setString(general.getSamuriName());
    m_SamuriLv->setString(general.getLvDesc());
    m_SamuriEvo->setString(rankOutOfLimit(general));
    m_SamuriAtk->setString(general.getAtkDesc());
    m_SamuriDef->setString(general.getDefDesc());
    m_SamuriInt->setString(general.getIntelDesc());
    m_SamuriHP->setString(general.getHPDesc());
    showSkillName(*m_SkillName1, general.getSkill1());
    showSkillName(*m_SkillName2, general.getSkill2());
    showCostIcons(*m_SamuriCost, general.getSamuriCost());
}

}  // namespace tarvo
