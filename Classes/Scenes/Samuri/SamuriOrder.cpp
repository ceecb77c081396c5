/*
 * Lets the player change the sort settings in a popup that lies in the same pane as the list. Each
 * button press changes the popup's copy of the settings, stores it with the player manager and
 * redraws the marks, while the list stays as it is. The list is sorted in toggle(), when the popup
 * closes, so several presses cost one sort.
 */
#include "Classes/Scenes/Samuri/SamuriOrder.h"

#include "Classes/Constants/TouchPriority.h"
#include "Classes/Scenes/Samuri/SamuriList.h"
#include "Classes/Utilites/LayoutReaderHelper.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ControlButton.h"

namespace tarvo {
namespace {

constexpr int kPopupTag = 1234;

// The buttons' tags; the first three are the sort keys.
enum Button { kLevel = 1, kRarity, kEvoRank, kDirection, kFormationFirst, kFreshFirst };

}  // namespace

SamuriOrder* SamuriOrder::addOver(SamuriList& list, Layer& filterButton) {
    Node& pane = *list.parent();
    auto* popup = LayoutReaderHelper::createLayer<SamuriOrder>("node_samuri_order", nullptr, pane.size());
    if (!popup) return nullptr;
    popup->m_list = &list;
    popup->centerIn(pane.size());
    popup->setVisible(false);
    pane.addChild(popup, kPopupTag, kPopupTag);
    // Before this popup, but after the modal ones that may cover the button.
    filterButton.setTouchPriority(TouchPriority::SortPopupButton);
    return popup;
}

void SamuriOrder::toggle() {
    // Visible here means that the popup is about to close, so this test must come before the flip
    // below. The popup holds the list weakly; if the list is gone, the popup just hides.
    if (isVisible() && m_list) m_list->sort();
    setVisible(!isVisible());
}

void SamuriOrder::bind(Binder& b) {
    b.member("m_Menu", m_Menu);
    b.member("m_sprLv", m_sprLv);
    b.member("m_sprRare", m_sprRare);
    b.member("m_sprEvo", m_sprEvo);
    b.member("m_sprDescending", m_sprDescending);
    b.member("m_sprFormation", m_sprFormation);
    b.member("m_sprFresh", m_sprFresh);
    b.control("onButtonOrder", &SamuriOrder::onButtonOrder);
}

void SamuriOrder::onLayoutLoaded() {
    swallowTouchesAt(TouchPriority::SortPopup);
    // The popup swallows touches at its own priority, so its buttons need the earlier one to
    // receive theirs.
    for (ControlButton* button : m_Menu->childrenOfType<ControlButton>()) {
        button->setTouchPriority(TouchPriority::SortPopupButton);
    }
    // Shows the loaded settings, so that the marks are right when the popup first opens.
    revalidate();
}

void SamuriOrder::onButtonOrder(Object* sender) {
    switch (const int tag = as<Node>(sender)->tag()) {
        case kLevel:
        case kRarity:
        // The cast relies on the first three tags being equal to the SortKey values: tag 2 is
        // kRarity and becomes SortKey::Rarity. Keep both enums in step.
        case kEvoRank: m_settings.key = static_cast<SortKey>(tag); break;
        case kDirection: m_settings.ascending = !m_settings.ascending; break;
        case kFormationFirst: m_settings.formationFirst = !m_settings.formationFirst; break;
        case kFreshFirst: m_settings.freshFirst = !m_settings.freshFirst; break;
        default: break;
    }
    m_settings.store();
    revalidate();
}

void SamuriOrder::revalidate() {
    m_sprLv->setVisible(getOrder() == SortKey::Level);
    m_sprRare->setVisible(getOrder() == SortKey::Rarity);
    m_sprEvo->setVisible(getOrder() == SortKey::EvoRank);
    // The mark stands for descending order, hence the negation.
    m_sprDescending->setVisible(!getIsAcending());
    m_sprFormation->setVisible(getisFormation());
    m_sprFresh->setVisible(getisFresh());
}

}  // namespace tarvo
