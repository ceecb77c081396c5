/*
 * Ties each tutorial step number to what the guide says, where she stands, what the spotlight
 * shows and what else is done. The table holds function pointers, so a finder looks up the scene
 * or menu screen at the moment it is called, and gives an empty optional when its control is not
 * there. getIntStepKey() turns a listed name into a step number, and scriptOf() turns that number
 * into its row. Names and rows are two parallel arrays, so both have to follow the order of
 * TutorialStep.
 */
#include "Classes/Scenes/tutorial/TutorialScript.h"

#include <algorithm>

#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Scenes/GamePlay/GameScene.h"
#include "Classes/Scenes/GamePlay/UIGamePlay.h"
#include "Classes/Scenes/Level/UILevelList.h"
#include "Classes/Scenes/MainLayer/MainBottom.h"
#include "Classes/Scenes/MainLayer/MainCenter.h"
#include "Classes/Scenes/MainLayer/UIMainLayer.h"
#include "Classes/Scenes/MainScene.h"
#include "Classes/Scenes/Samuri/UISamuriSyn.h"
#include "Classes/Scenes/Samuri/formation/UISamuriFormation.h"
#include "Classes/Scenes/store/UILotteryCard.h"
#include "engine/scene/Scene.h"

namespace tarvo {

// A name's position is its step number. The spellings are lookup keys, so they have to stay equal
// to those in the plist, odd ones included. A name left out would still compile: the array's last
// entry would just be an empty view.
const std::string_view TutorialStepStr[TutorialStep::Count] = {
    "kTutorialStepGuideTextWecomeToTarvo",
    "kTutorialStepGuideTextNameGiven",
    "kTutorialStepGuideTextSelectArea",
    "kTutorialStepForceActionSelectShopTip",
    "kTutorialStepForceActionSelectShop",
    "kTutorialStepForceActionLotteryCardTip",
    "kTutorialStepForceActionLotteryCard",
    "kTutorialStepForceActionLotteryCardTip2",
    "kTutorialStepForceActionLotteryCard2",
    "kTutorialStepForceActionBackToMainFromLottery",
    "kTutorialStepForceActionSelectSamuriLIstBtn",
    "kTutorialStepForceActionSelectSamuriSynBtn",
    "kTutorialStepForceActionSelectSamuriSynDrag",
    "kTutorialStepForceActionSelectSamuriSynConfirmTip",
    "kTutorialStepForceActionSelectSamuriSynConfirm",
    "kTutorialStepForceActionSelectSamuriFormationBtn",
    "kTutorialStepForceActionDragSamuriToFormation",
    "kTutorialStepActionBackFromSamuriFormation",
    "kTutorialStepForceActionSelectBattleMenuBtnTip",
    "kTutorialStepForceActionSelectBattleMenuBtn",
    "kTutorialStepGuideTextsSelectStartBattle",
    "kTutorialStepForceActionSelectStartBattleBtn",
    "kTutorialStepForceActionSelectBattleGoForward",
    "kTutorialStepGuideTextEndBattle",
};

namespace {

using Spotlight = std::optional<Rect>;

// How far a spotlight's corner lies inside its node's, and by how much it is smaller.
constexpr Rect kMergeInset{{0, 78}, {0, 98}};  // the list and the slots, but none of the buttons
// Moves the origin by 20 and takes 40 off the height, so 20 goes at each end. The merge inset is
// uneven: 78 at the origin's end and 98 - 78 = 20 at the other.
constexpr Rect kFormationInset{{0, 20}, {0, 40}};

// A null node passes through as "no spotlight", so a finder can hand over a failed lookup as it
// is. The inset is taken off the bounds in world units: a node at y 100 and 500 high gives, with
// kMergeInset, y 178 and height 402.
Spotlight around(const Node* node, const Rect& inset = {}) {
    if (!node) return std::nullopt;
    const Rect bounds = node->boundsInWorld();
    return Rect{bounds.origin + inset.origin,
                {bounds.size.width - inset.size.width, bounds.size.height - inset.size.height}};
}

// Takes the first child of the running scene as its root screen, so that child has to stay in
// front of its siblings. Callers test for null, since there may be no scene yet or one without
// children.
template <class Root>
Root* sceneRoot() {
    const Scene* scene = GameManager::sharedGameManager().getCurrentScene();
    return scene && !scene->children().empty() ? as<Root>(scene->children().front()) : nullptr;
}

template <class Screen>
Screen* menuScreen() {
    return as<Screen>(GameManager::sharedGameManager().getCurrentLayer());
}

// A spotlight that was found and has no size, so no control lies in it. That differs from nullopt,
// where the control is missing, and from a null finder in the table, which leaves the spotlight
// alone.
Spotlight nothing() {
    return Rect{};
}

// The screen is a template argument because findSpotlight takes none: each instance is a plain
// function that fits the pointer.
template <LAYER_ID screen>
Spotlight barButton() {
    const auto* hub = sceneRoot<MainScene>();
    return around(hub ? hub->m_BottomView->getBtnMenuByTag(screen) : nullptr);
}

Spotlight drawButton() {
    const auto* screen = menuScreen<UILotteryCard>();
    return around(screen ? screen->m_lotteryBtn.get() : nullptr);
}

Spotlight mergeTable() {
    return around(menuScreen<UISamuriSyn>(), kMergeInset);
}

Spotlight mergeButton() {
    const auto* screen = menuScreen<UISamuriSyn>();
    return around(screen ? screen->m_FuncBtn.get() : nullptr);
}

Spotlight formationEditor() {
    return around(menuScreen<UISamuriFormation>(), kFormationInset);
}

Spotlight campaignButton() {
    const auto* home = menuScreen<UIMainLayer>();
    return around(home ? home->_centerPane->getMenuByTag(LAYER_ID_LEVELLIST) : nullptr);
}

Spotlight startButton() {
    const auto* screen = menuScreen<UILevelList>();
    return around(screen ? screen->m_StartBattleBtn.get() : nullptr);
}

Spotlight exploreButton() {
    const auto* battle = sceneRoot<GameScene>();
    return around(battle ? battle->getHud()->getExploreButton() : nullptr);
}

void freeDrawList() {
    if (auto* screen = menuScreen<UILotteryCard>()) screen->m_LotteryPane->setIsScrollEnabled(true);
}

// The flag is a template argument so that the function fits prepare. beginMerge() locks the bar
// and the last row of the table unlocks it, so whoever reorders the steps has to keep that pair.
template <bool scrolls>
void letBarScroll() {
    if (auto* hub = sceneRoot<MainScene>()) hub->m_BottomView->m_scrollView->setTouchEnabled(scrolls);
}

// The generals list and the merge screen open on this general, so the merge strengthens the team's leader.
void beginMerge() {
    letBarScroll<false>();
    const std::string& leader = GamePlayerMgr::getUserInfoData()["embattle_icon"].asString();
    GamePlayerMgr::sharedPlayer().setSamuriTagetUid(leader);
}

// The ranks have grown only if a draw brought someone: refused, the first draws nobody.
const char* generalsGreeting() {
    return hasRecruitedInTutorial() ? "tuto_hint8" : "tuto_hint_no_recruits";
}

using enum GuidePlace;

// The row's position is the step number: the row with beginMerge is the eleventh, so step 10, and
// stands level with the eleventh name in TutorialStepStr. Insert or remove a step in both arrays
// and in TutorialStep together.
constexpr StepScript kScript[TutorialStep::Count] = {
    {Left, "tuto_hint1", nullptr},
    {Right, "tuto_hint2", nullptr},
    {Left, "tuto_hint3", nullptr},
    // The two draws.
    {Left, "tuto_hint6", nothing},
    {Hidden, "", barButton<LAYER_ID_SHOP_LOTTERY_CARD>},
    {Left, "tuto_hint7", nothing},
    {Hidden, "", drawButton},
    {Left, "tuto_hint15", nothing},
    {Hidden, "", drawButton},
    {Hidden, "", barButton<LAYER_ID_MAIN>, freeDrawList},
    // The merge.
    {Right, "tuto_hint8", barButton<LAYER_ID_SAMURILIST>, beginMerge, generalsGreeting},
    {Left, "tuto_hint17", barButton<LAYER_ID_SAMURISYN>},
    {Above, "tuto_hint19", mergeTable},
    {Left, "tuto_hint20", nothing},
    {Hidden, "", mergeButton},
    // The formation.
    {Left, "tuto_hint9", barButton<LAYER_ID_SAMURI_FORMATION>},
    {Above, "tuto_hint10", formationEditor},
    {Unchanged, "", barButton<LAYER_ID_MAIN>},
    // The first stage.
    {Left, "tuto_hint11", nothing},
    {Hidden, "", campaignButton},
    {Left, "tuto_hint12", nothing},
    {Hidden, "", startButton},
    {Left, "tuto_hint13", exploreButton},
    {Left, "tuto_hint14", nullptr, letBarScroll<true>},
};

}  // namespace

// Exact match, searched from the front: the third name lies 2 past the beginning, so it gives step
// 2.
int getIntStepKey(std::string_view name) {
    const auto* found = std::ranges::find(TutorialStepStr, name);
    if (found == std::end(TutorialStepStr)) return TutorialStep::None;
    return static_cast<int>(found - std::begin(TutorialStepStr));
}

// Both ends are checked before indexing, so -1 and Count give null. The row is static and can be
// kept.
const StepScript* scriptOf(int step) {
    return step >= 0 && step < TutorialStep::Count ? &kScript[step] : nullptr;
}

}  // namespace tarvo
