/*
 * Shows a general's level and stats before and after a merge in a popup whose panel unfolds while
 * its rays slowly turn. The caller opens it, then passes both states to revalidateSamuriUpgrade.
 * The end of a touch moves an unfinished tutorial on and closes the popup.
 */
#include "Classes/Scenes/Samuri/UISamuriUpgrade.h"

#include "Classes/Constants/TouchPriority.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Model/SamuriCard.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"

#include <fmt/core.h>

namespace tarvo {
namespace {

constexpr float kEntrySeconds = 0.2f;
// Practically unseen, yet not 0, at which the panel's transform would have no inverse.
constexpr float kFoldedScale = 0.001f;
constexpr float kRaysTurnSeconds = 24;

// Levels 12 and 14 give the caption followed by :12->14.
std::string change(std::string_view captionKey, int before, int after) {
    return fmt::format("{}:{}->{}", getString(captionKey), before, after);
}

}  // namespace

void UISamuriUpgrade::bind(Binder& b) {
    b.member("m_panel", m_panel);
    b.member("m_rays", m_rays);
    b.member("m_SamuriCard", m_SamuriCard);
    b.member("m_level", m_level);
    b.member("m_atk", m_atk);
    b.member("m_def", m_def);
    b.member("m_int", m_int);
    b.member("m_hp", m_hp);
}

void UISamuriUpgrade::onLayoutLoaded() {
    swallowTouchesAt(TouchPriority::LevelUpPopup);
    m_panel->setScale(kFoldedScale);
    m_panel->runAction(Act::scaleTo(kEntrySeconds, 1));
    // One full turn ends where it began, so the repeat shows no jump; 360 degrees in 24 seconds is
    // 15 a second.
    m_rays->runAction(Act::forever(Act::rotateBy(kRaysTurnSeconds, 360)));
}

void UISamuriUpgrade::onTouchEnded(const Touch&) {
    GameManager& manager = GameManager::sharedGameManager();
    if (!manager.istutorialEnd()) manager.goTutorialNextMiniStep();
    removeFromParent();
}

void UISamuriUpgrade::revalidateSamuriUpgrade(const Samuri& before, const Samuri& after) {
    m_SamuriCard->revalidateSamuri(after.getUID());
    m_level->setString(change("status_plevel", before.getLv(), after.getLv()));
    m_atk->setString(change("status_atk", before.getAtk(), after.getAtk()));
    m_def->setString(change("status_def", before.getDef(), after.getDef()));
    m_int->setString(change("status_int", before.getIntel(), after.getIntel()));
    m_hp->setString(change("status_hp", before.getHP(), after.getHP()));
}

}  // namespace tarvo
