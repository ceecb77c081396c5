#include "tools/drive/TutorialWatch.h"

#include <fmt/core.h>

#include <utility>
#include <vector>

#include "Classes/Constants/TutorialStep.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Model/Samuri.h"
#include "Classes/Scenes/Samuri/MergeRules.h"
#include "Classes/Scenes/Samuri/SamuriList.h"
#include "Classes/Scenes/Samuri/UISamuriSyn.h"
#include "Classes/Scenes/Samuri/formation/SamuriFormationNode.h"
#include "Classes/Scenes/Samuri/formation/UISamuriFormation.h"
#include "Classes/Scenes/store/LotteryBanner.h"
#include "Classes/Scenes/store/UILotteryCard.h"
#include "Classes/Scenes/tutorial/TutorialForceLayer.h"
#include "Classes/Scenes/tutorial/TutorialGuide.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/Viewport.h"

namespace tarvo::drive {
namespace {

// Empty when what the step asks for can be done, else why not, and nothing when the screen on show is not
// the step's own. The spotlight is where the guide lets touches through.
using Verdict = std::optional<std::string>;
using StepCheck = Verdict (*)(const Rect& spotlight);

TutorialGuide* guideOnShow() {
    TutorialGuide* guide = GameManager::sharedGameManager().tutorialGuide;
    return guide && guide->isOnStage() && guide->isShown() ? guide : nullptr;
}

template <class T>
void collect(const Node& node, std::vector<T*>& found) {
    for (const Ref<Node>& child : node.children()) {
        if (auto* match = as<T>(child.get())) found.push_back(match);
        collect(*child, found);
    }
}

template <class T>
std::vector<T*> descendantsOf(const Node& node) {
    std::vector<T*> found;
    collect(node, found);
    return found;
}

// An enabled button or menu item, not clipped away, that a touch at this world point would reach.
bool isControlAt(Point place) {
    for (Layer* layer : TouchDispatcher::shared().layers()) {
        if (auto* menu = as<Menu>(layer)) {
            if (menu->isEnabled() && menu->isShown() && menu->itemAt(place)) return true;
        } else if (auto* button = as<ControlButton>(layer)) {
            if (button->isEnabled() && isShownAt(*button, place)) return true;
        }
    }
    return false;
}

// The steps that point at one control: a tap on it goes on. An empty spotlight goes on with any tap.
Verdict controlInSpotlight(const Rect& spotlight) {
    if (spotlight.empty() || isControlAt(spotlight.center())) return "";
    return "no control in its spotlight takes a touch";
}

// A draw of the offer on show goes on: drawn, the tutorial asks for the next; refused, for want of price or
// room, it leads home and leaves the draws for later. Only a screen without an offer draws nothing.
Verdict offerToDraw(const Rect& spotlight) {
    if (Verdict why = controlInSpotlight(spotlight); !why->empty()) return why;
    const auto* screen = as<UILotteryCard>(GameManager::sharedGameManager().getCurrentLayer());
    if (!screen) return std::nullopt;
    if (descendantsOf<LotteryBanner>(*screen).empty()) return "the draw screen shows no offer";
    return "";
}

// One general goes into a slot for the target, who may be any general; the leader is no material. Without a
// target the guide asks for a material that would not move it on.
Verdict materialToGive(const Rect&) {
    const auto* screen = as<UISamuriSyn>(GameManager::sharedGameManager().getCurrentLayer());
    if (!screen) return std::nullopt;
    if (!screen->target()) return "the target slot is empty, so no material moves the step on";
    const JsonValue& generals = GamePlayerMgr::getSamuriData();
    if (generals.size() < 2) return "there are fewer than two generals";
    const std::string& leader = GamePlayerMgr::getUserInfoData()["embattle_icon"].asString();
    for (const auto& [uid, record] : generals.asObject()) {
        if (uid == leader || uid == screen->target()->getUID()) continue;
        if (isExpendable(*Ref<Samuri>(Samuri::createWithUUid(uid)))) return "";
    }
    return "no general but the leader may be given up: the others are locked, in a team or the target";
}

bool wouldTake(const Lineup& team, const Samuri& general) {
    const int limit = GamePlayerMgr::sharedPlayer().getBattleCostByPlayerLv();
    for (int position = 1; position <= kTeamPositions; ++position) {
        if (whyNotJoin(team, position, general, limit).empty()) return true;
    }
    return false;
}

// A free general dragged into an unlocked team goes on. A team of two or more can also give one back to the
// list, who is then free to go in again.
Verdict generalToPlace(const Rect&) {
    const auto* editor = as<UISamuriFormation>(GameManager::sharedGameManager().getCurrentLayer());
    if (!editor) return std::nullopt;
    for (const SamuriFormationNode* team : descendantsOf<SamuriFormationNode>(*editor)) {
        if (team->getIsLocked()) continue;
        const Lineup& lineup = team->getFormaitonArray();
        if (getPlayerCountInFormation(lineup) >= 2) return "";
        for (const Ref<Samuri>& general : team->getSamuriList()->generals()) {
            if (general->getState() != SAMURI_STATE_FORMATION && wouldTake(lineup, *general)) return "";
        }
    }
    return "no free general that an unlocked team would take";
}

// The steps that ask for an action. The others are texts, which any tap moves on.
constexpr std::pair<int, StepCheck> kChecks[] = {
    {TutorialStep::RecruitButton, controlInSpotlight},
    {TutorialStep::FirstDraw, offerToDraw},
    {TutorialStep::SecondDraw, offerToDraw},
    {TutorialStep::HomeFromDraw, controlInSpotlight},
    {TutorialStep::GeneralsButton, controlInSpotlight},
    {TutorialStep::MergeButton, controlInSpotlight},
    {TutorialStep::MergeDrag, materialToGive},
    {TutorialStep::Merge, controlInSpotlight},
    {TutorialStep::FormationButton, controlInSpotlight},
    {TutorialStep::FormationDrag, generalToPlace},
    {TutorialStep::HomeFromFormation, controlInSpotlight},
    {TutorialStep::CampaignButton, controlInSpotlight},
    {TutorialStep::StageButton, controlInSpotlight},
    {TutorialStep::Explore, controlInSpotlight},
};

}  // namespace

bool isTutorialGuiding() {
    const TutorialGuide* guide = guideOnShow();
    return guide && scriptOf(guide->getCurMinStep());
}

std::optional<std::string> whyTheStepCannotBeDone() {
    const TutorialGuide* guide = guideOnShow();
    if (!guide) return std::nullopt;
    const int step = guide->getCurMinStep();
    for (const auto& [asking, check] : kChecks) {
        if (asking != step) continue;
        const std::vector<TutorialForceLayer*> veils = guide->childrenOfType<TutorialForceLayer>();
        if (veils.empty()) return std::nullopt;
        Verdict why = check(veils.front()->shape());
        if (why && !why->empty()) why = fmt::format("step {} ({}): {}", step, TutorialStepStr[step], *why);
        return why;
    }
    return std::nullopt;
}

}  // namespace tarvo::drive
