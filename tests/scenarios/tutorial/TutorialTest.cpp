/*
 * Plays the tutorial through the touches of Pupil, in full for each kingdom and again with a
 * restart at every step. The remaining tests stop at one step and do something out of turn there:
 * touch beside the spotlight, have a request refused, or start a phase that does not fit the
 * screen. Progress is read from the guide's current step and from the player's data.
 */
#include <numeric>

#include "Classes/Constants/TutorialKey.h"
#include "server/core/World.h"
#include "tests/scenarios/tutorial/Pupil.h"

namespace tarvo {
namespace {

class Tutorial : public Pupil {};
class TutorialInArea : public Pupil, public testing::WithParamInterface<int> {};
class TutorialClosedAtStep : public Pupil, public testing::WithParamInterface<int> {};

TEST_P(TutorialInArea, LeadsThroughEveryStepToAFirstVictory) {
    area = GetParam();
    followTo(TutorialStep::Farewell);
    tap(kAnywhere);

    std::vector<int> everyStep(TutorialStep::Count);
    // Fills in 0, 1, 2 and so on up to Count - 1, so the comparison fails on a step that is
    // skipped, repeated or out of order.
    std::iota(everyStep.begin(), everyStep.end(), 0);
    EXPECT_EQ(seen, everyStep);
    EXPECT_EQ(step(), TutorialStep::None);
    EXPECT_EQ(data("user.name"), "Pupil");
    EXPECT_EQ(data("user.area"), area);
    EXPECT_NE(data("user.embattle.1.1"), "0");
    EXPECT_EQ(data("stage.1001.status"), 1);
    expectInStep();

    // Coming back to the main screen must not start the finished tutorial again.
    open(LAYER_ID_SHOP);
    open(LAYER_ID_MAIN);
    EXPECT_EQ(step(), TutorialStep::None);
}

INSTANTIATE_TEST_SUITE_P(Each, TutorialInArea, testing::Values(1, 2, 3));

TEST_P(TutorialClosedAtStep, GoesOnToItsEnd) {
    followTo(GetParam());
    restart();
    // Waits for the saved mark of the last phase and not for a step, since the steps shown after a
    // restart depend on where the game was closed.
    followUntil([&] { return data("tutorial.tutorial_battle") == 1; });
    wait(1);
    EXPECT_EQ(step(), TutorialStep::None);
    expectInStep();
}

// Range leaves out its end, so Count itself, which is no step, is not tried.
INSTANTIATE_TEST_SUITE_P(Each, TutorialClosedAtStep, testing::Range(0, int{TutorialStep::Count}));

TEST_F(Tutorial, GoesOnAfterTheNextDaysGift) {
    followTo(TutorialStep::MergeButton);
    skip(kSecondsPerDay);
    restart();
    // The restart goes to GeneralsButton and not to MergeButton, where the game was closed, as the
    // way to the merge has to be walked again.
    EXPECT_EQ(step(), TutorialStep::GeneralsButton);
}

TEST_F(Tutorial, TheMergeStrengthensTheLeader) {
    followTo(TutorialStep::FormationButton);
    EXPECT_GT(data("samurai." + data("user.embattle_icon").asString() + ".level").asInt(), 1);
}

TEST_F(Tutorial, ATouchBesideTheSpotlightReachesNothing) {
    followTo(TutorialStep::RecruitButton);
    tap("MainBottom @600");
    EXPECT_TRUE(isShown("UIMainLayer"));
    EXPECT_EQ(step(), TutorialStep::RecruitButton);
}

TEST_F(Tutorial, AnAlertUnderTheGuideCanBeAnswered) {
    followTo(TutorialStep::HomeFromFormation);
    // Leaving the formation saves it, and the refusal raises an alert while the guide is still up.
    // Its button must take the touch although it lies outside the spotlight.
    traffic.spoil("player.set_embattle", refuse(10001));
    tap(spotlight().center());
    EXPECT_EQ(alertText(), text("error_10001"));
    tap("NUIAlert ControlButton");
    EXPECT_EQ(alertText(), "");
    followTo(TutorialStep::CampaignTip);
}

TEST_F(Tutorial, AStepThatCannotBeShownLeavesNoVeil) {
    // An unknown phase, steps whose target is not on the main screen, and Count, which is one past
    // the last step. Each must leave the guide hidden, as a veil without a target would block all
    // touches.
    const std::pair<const char*, int> cases[] = {{"tutorial_unheard_of", 0},
                                                 {TutorialKey::SelectShop, TutorialStep::FirstDraw},
                                                 {TutorialKey::Merge, TutorialStep::MergeDrag},
                                                 {TutorialKey::Merge, TutorialStep::MergeButton},
                                                 {TutorialKey::Battle, TutorialStep::Explore},
                                                 {TutorialKey::End, TutorialStep::Count}};
    enter();
    for (const auto& [phase, start] : cases) {
        GameManager::sharedGameManager().startTutorialPhase(phase, start);
        EXPECT_EQ(step(), TutorialStep::None) << phase << " " << start;
    }
}

TEST_F(Tutorial, ARefusedNameIsAskedForAgain) {
    followToPopup("HudNameEntry");
    tap("MainBottom @200");
    EXPECT_TRUE(isShown("UIMainLayer"));

    tap("UxNativeTextField");
    type("AVeryLongNameIndeed");
    tap("#m_BtnOK");
    EXPECT_EQ(alertText(), text("error_12002"));
    EXPECT_EQ(findAll("HudNameEntry").size(), 1U);
    expectInStep();

    tap("NUIAlert ControlButton");
    // The pupil types a shorter name into the entry that is still open, so the refusal has not
    // ended the step.
    followTo(TutorialStep::AskArea);
    EXPECT_TRUE(isShown("MainTop " + showing("Pupil")));
}

TEST_F(Tutorial, TheStatusBarNamesNoKingdomBeforeOneIsChosen) {
    followToPopup("HUDArea");
    EXPECT_EQ(textOf("MainTop #m_playerArea"), text("status_area") + ":");
    // Set before going on, because the pupil reads it when it taps the map.
    area = 3;
    followTo(TutorialStep::RecruitTip);
    EXPECT_EQ(textOf("MainTop #m_playerArea"), text("status_area") + ":" + text("area_name_3"));
}

TEST_F(Tutorial, TheMapStaysUntilAKingdomIsAccepted) {
    followToPopup("HUDArea");
    tap(Point{900, 300});  // the sea
    EXPECT_FALSE(isShown("HUDAreaSamuri"));

    // The kingdom under the start of the touch is chosen, not the one where it ends.
    drag(kKingdoms[2], kKingdoms[0]);
    EXPECT_EQ(textOf("#m_areaName"), text("area_name_3"));
    EXPECT_EQ(textOf("HUDArea #m_Tip"), text("tuto_hint4"));
    traffic.spoil("player.set_area", refuse(10001));
    tap("#m_ConfirmBtn");
    tap("NUIAlert ControlButton");
    EXPECT_TRUE(isShown("HUDAreaSamuri"));

    // With a kingdom's panel open, a touch on another kingdom only closes the panel, and the hint
    // to choose returns.
    tap(kKingdoms[0]);
    EXPECT_FALSE(isShown("HUDAreaSamuri"));
    EXPECT_EQ(textOf("HUDArea #m_Tip"), text("tuto_hint5"));
}

}  // namespace
}  // namespace tarvo
