// Whatever was unlocked, merged, refused or lost before, each step of the tutorial leaves a way on.
#include "Classes/Constants/TutorialKey.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Scenes/Samuri/UISamuriSyn.h"
#include "Classes/Scenes/Samuri/formation/SamuriFormationNode.h"
#include "Classes/Utilites/DatModule.h"
#include "server/LocalServer.h"
#include "tests/scenarios/tutorial/Pupil.h"

namespace tarvo {
namespace {

// Tests here bring the tutorial to a step, disturb it there, and check which step and which hint
// follow; most then go on to the farewell, so a way on that stops later still fails.
class WayOn : public Pupil {
protected:
    void SetUp() override {
        Pupil::SetUp();
        // Set after the base's SetUp(), so that nothing done there can overwrite it.
        answersAlerts = true;
    }

    // Reaching the farewell is not enough: stage 1001 must also have status 1, and the game must
    // still agree with the server.
    void followToTheEnd() {
        followTo(TutorialStep::Farewell);
        EXPECT_EQ(data("stage.1001.status"), 1);
        expectInStep();
    }

    std::string guideText() const { return textOf("TutorialGuide #m_TextBox"); }
    // Tests the button's centre alone, so a spotlight that merely touches its edge does not count.
    // MainBottom has to be on show, as the result of find() is used unchecked.
    bool homeIsLit() const { return spotlight().contains(find("MainBottom @100")->boundsInWorld().center()); }

    // On the drag step, with one general outside the teams.
    void keepOneFreeGeneral() {
        followTo(TutorialStep::FormationButton);
        JsonArray spare = generalsOutsideTeams();
        ASSERT_FALSE(spare.empty());
        // The first general found stays and the rest are erased: of three free ones a, b and c, b
        // and c go. This happens a step before the drag, so the drag step opens with the reduced
        // roster.
        spare.erase(spare.begin());
        editPlayer([spare](JsonValue& player) {
            for (const JsonValue& uid : spare) player["samurai"].erase(uid.asString());
        });
        followTo(TutorialStep::FormationDrag);
    }

    // Pays for a further team, on the server alone, until the team on show has nobody left to take.
    void unlockUntilNobodyFits() {
        server().editPlayer(uid(), [](JsonValue& player) {
            player["user"]["coin"] = 10000;
            player["user"]["gold"] = 1000;
        });
        // Panel 0 is passed over, so the turns unlock panels 1, 2 and 3 at most. A fourth turn
        // fails the assertion instead of running on for ever; the assertion leaves this helper
        // alone, and the calling test goes on.
        for (int team = 1; step() == TutorialStep::FormationDrag; ++team) {
            ASSERT_LT(team, kTeams) << "no team is left to unlock";
            tap("#onScrollFormationGroup@200");
            wait(0.6);
            // Looked up afresh in each turn, after the wait, so that no panel pointer from before
            // an unlock is used again.
            const auto panels = findAll<SamuriFormationNode>("SamuriFormationNode");
            // The search for the button is kept within one panel, since other panels may hold an
            // #unLockForm too. If there is none, at() throws instead of tapping elsewhere.
            tap(drive::Selector("#unLockForm").matchesIn(panels.at(static_cast<std::size_t>(team))).at(0));
        }
    }

    // Every unlocked team of the server's player holds someone.
    void expectNoTeamEmpty() const {
        const JsonValue teams = server().playerTree(uid())["user"]["embattle"];
        // With a single team the loop below would prove nothing about the unlocked ones, so more
        // than one is required.
        EXPECT_GT(teams.size(), 1U);
        for (const auto& [id, formation] : teams.asObject()) {
            bool held = false;
            // A place holding "0" is vacant. One other value in any place is enough for the team
            // to count as held; a team without places counts as empty.
            for (const auto& [position, general] : formation.asObject()) held |= general != "0";
            EXPECT_TRUE(held) << "team " << id;
        }
    }

    JsonArray generalsOutsideTeams() const {
        JsonArray uids;
        // Copied into a named value first, so that the loop does not rest on a temporary.
        const JsonValue generals = data("samurai");
        for (const auto& [uid, general] : generals.asObject()) {
            // Every status but 2 counts as outside the teams, free generals with status 0 among
            // them.
            if (general["status"] != 2) uids.emplace_back(uid);
        }
        return uids;
    }

    // Needs the merge screen to be open. A missing target gives a string that matches no leader,
    // so the comparisons fail cleanly instead of following a null pointer.
    std::string mergeTarget() const {
        const Samuri* target = find<UISamuriSyn>("UISamuriSyn")->target();
        return target ? target->getUID() : "";
    }

    static constexpr int kTeams = 4;
    static constexpr const char* kTargetCard = "#m_samuriTargetPane SamuriCard";
};

TEST_F(WayOn, AnUnlockThatLeavesTheTeamNobodyToTakeLeadsHome) {
    followTo(TutorialStep::FormationDrag);
    unlockUntilNobodyFits();
    EXPECT_EQ(step(), TutorialStep::HomeFromFormation);
    EXPECT_EQ(guideText(), text("tuto_hint_team_as_is"));
    EXPECT_TRUE(homeIsLit());

    followToTheEnd();
    // The test dragged no general into a team, yet the formation part has to be recorded as done.
    EXPECT_EQ(data("tutorial.tutorial_formation"), 1);
    expectNoTeamEmpty();
}

TEST_F(WayOn, AnUnlockThatPlacesTheLastFreeGeneralLeadsHomeThenAndOnReturn) {
    keepOneFreeGeneral();
    unlockUntilNobodyFits();
    EXPECT_EQ(step(), TutorialStep::HomeFromFormation);
    // The server holds the new team empty and the general free until the editor is left.
    restart();
    // The steps seen before the restart include FormationDrag, which keepOneFreeGeneral() went to;
    // left in the list, they would fail the check below.
    seen.clear();

    followTo(TutorialStep::HomeFromFormation);
    EXPECT_THAT(seen, testing::Not(testing::Contains(TutorialStep::FormationDrag)));
    EXPECT_EQ(guideText(), text("tuto_hint_team_as_is"));
    EXPECT_TRUE(homeIsLit());
    followToTheEnd();
    expectNoTeamEmpty();
}

TEST_F(WayOn, ALeadersDoubleAsTheOnlyFreeGeneralLeadsHome) {
    followTo(TutorialStep::FormationButton);
    const JsonValue leaderSid = data("samurai." + data("user.embattle_icon").asString() + ".sid");
    const JsonArray doubles = generalsOutsideTeams();
    ASSERT_FALSE(doubles.empty());
    editPlayer([doubles, leaderSid](JsonValue& player) {
        // All generals outside the teams take the leader's sid before the drag step is reached, so
        // whichever the guide might pick is his double.
        for (const JsonValue& uid : doubles) player["samurai"][uid.asString()]["sid"] = leaderSid;
    });

    followTo(TutorialStep::HomeFromFormation);
    EXPECT_EQ(guideText(), text("tuto_hint_team_as_is"));
    followToTheEnd();
    // Status 0 shows that the guide got home without putting any of the doubles into a team.
    for (const JsonValue& uid : doubles) EXPECT_EQ(data("samurai." + uid.asString() + ".status"), 0);
}

// Put back, made a material or put in his place, the general being strengthened stays through the drag step,
// so that the one material that the guide asks for goes on.
TEST_F(WayOn, TheMergeTargetStaysWhateverIsDraggedFirst) {
    followTo(TutorialStep::MergeDrag);
    const std::string leader = data("user.embattle_icon").asString();
    ASSERT_EQ(mergeTarget(), leader);
    // Both places are tried in the same drag step. The spotlight is checked anew before each drag,
    // so the first one must leave card and place lit for the second.
    for (const char* place : {"#m_DropListContainer", "#m_DropContainer"}) {
        EXPECT_TRUE(spotlight().contains(find(kTargetCard)->boundsInWorld().center()));
        EXPECT_TRUE(spotlight().contains(find(place)->boundsInWorld().center()));
        drag(kTargetCard, place);
        EXPECT_EQ(mergeTarget(), leader) << "dragged to " << place;
    }
    // A free general dropped on the target's own place must not replace him, nor count as the
    // material: target, step and hint stay as they were.
    dragFreeGeneral("#m_SamuriCardContainer");
    EXPECT_EQ(mergeTarget(), leader);
    EXPECT_EQ(step(), TutorialStep::MergeDrag);
    EXPECT_EQ(guideText(), text("tuto_hint19"));

    // The same kind of drag moves the guide on once it ends in the material's place.
    dragFreeGeneral("#m_DropContainer");
    EXPECT_EQ(step(), TutorialStep::MergeTip);
    followToTheEnd();
    EXPECT_EQ(data("tutorial.tutorial_samuriSyn"), 1);
}

TEST_F(WayOn, AfterARestartInTheDragStepTheMergeTargetIsTheLeaderAgain) {
    followTo(TutorialStep::MergeDrag);
    drag(kTargetCard, "#m_DropListContainer");
    restart();
    seen.clear();
    followTo(TutorialStep::MergeDrag);
    EXPECT_EQ(mergeTarget(), data("user.embattle_icon").asString());
    followToTheEnd();
    // Counted over both runs: the drag before the restart sent no merge, and the run after it sent
    // one.
    EXPECT_EQ(traffic.calls("samurai.merge").size(), 1U);
}

// Shown another general first, the merge screen takes him as its target; the leader, free though he is, is
// no material, so nobody is left to give up.
TEST_F(WayOn, ALeaderWhoAloneIsFreeIsNoMaterialToWaitFor) {
    followTo(TutorialStep::GeneralsButton);
    const std::string leader = data("user.embattle_icon").asString();
    std::string shown;
    // A reference into the game's own data. The server's player is not edited, so the two differ
    // from here on.
    JsonValue& generals = DatModule::sharedDatModule().userData["samurai"];
    for (auto& [uid, general] : generals.makeObject()) {
        // Chosen before the lock is set, within the same turn. The first general who is not the
        // leader becomes the shown one, so nobody can be locked before the choice is made: in the
        // order a, leader, b, the first two stay unlocked and b is locked.
        if (uid != leader && shown.empty()) shown = uid;
        general["islock"] = uid == leader || uid == shown ? 0 : 1;
    }
    generals[leader]["status"] = static_cast<int>(SAMURI_STATE_FREE);
    GamePlayerMgr::sharedPlayer().setSamuriTagetUid(shown);

    followTo(TutorialStep::FormationButton);
    EXPECT_EQ(mergeTarget(), shown);
    // The drag step must be left out altogether, not merely passed through quickly.
    EXPECT_THAT(seen, testing::Not(testing::Contains(TutorialStep::MergeDrag)));
    EXPECT_EQ(guideText(), text("tuto_hint_merge_later"));
}

TEST_F(WayOn, ARefusedMergeIsLeftForLater) {
    followTo(TutorialStep::Merge);
    // Counted before the refusal, to show below that no material was used up by a merge that
    // failed.
    const std::size_t generals = data("samurai").size();
    traffic.spoil("samurai.merge", refuse(10001));
    tap(spotlight().center());
    EXPECT_EQ(alertText(), text("error_10001"));
    tap("NUIAlert ControlButton");

    EXPECT_EQ(step(), TutorialStep::FormationButton);
    EXPECT_EQ(guideText(), text("tuto_hint_merge_later"));
    EXPECT_EQ(data("samurai").size(), generals);
    followToTheEnd();
}

TEST_F(WayOn, LostSavesOfTheMergeMergeAwayEveryFreeGeneralAndStillLeadOn) {
    // Each turn lets a merge succeed but refuses the saving of the progress, so after the restart
    // the guide asks for the merge again with one general fewer. With two free generals, turns 0
    // and 1 merge one each, and turn 2 finds the guide already past the merge and ends the loop.
    for (int merges = 0;; ++merges) {
        // A guide that kept offering merges would loop for ever without this bound.
        ASSERT_LT(merges, 6) << "the merges never end";
        followUntil(
            [&] { return step() == TutorialStep::MergeDrag || step() == TutorialStep::FormationButton; });
        if (step() == TutorialStep::FormationButton) break;
        traffic.spoil("tutorial.save_progress", refuse(10001));
        followTo(TutorialStep::FormationButton);
        restart();
    }
    EXPECT_EQ(guideText(), text("tuto_hint_merge_later"));
    followToTheEnd();
    // More than one merge proves that the lost saves did cause repeats; otherwise the loop would
    // have tested nothing.
    EXPECT_GT(traffic.calls("samurai.merge").size(), 1U);
}

TEST_F(WayOn, ARefusedDrawIsLeftForLater) {
    followTo(TutorialStep::FirstDraw);
    traffic.spoil("shop.buy_samurai_shop", refuse(10001));
    tap(spotlight().center());
    EXPECT_EQ(alertText(), text("error_10001"));
    tap("NUIAlert ControlButton");

    EXPECT_EQ(step(), TutorialStep::HomeFromDraw);
    EXPECT_EQ(guideText(), text("tuto_hint_draw_later"));
    EXPECT_TRUE(homeIsLit());
    followToTheEnd();
    // The refusal must not leave the draw's part of the tutorial open: both entries are 1 at the
    // end.
    EXPECT_EQ(data("tutorial.tutorial_selectShop"), 1);
    EXPECT_EQ(data("tutorial.tutorial_LotteryCardSnd"), 1);
}

// A draw to refuse, by its step, and the text key of the hint expected afterwards. The name
// becomes part of the test's name, so it has to be unique and made of letters and digits.
struct RefusedDraw {
    const char* name;
    int step;
    const char* greeting;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RefusedDraw; without it a failure would print the row's raw bytes.
void PrintTo(const RefusedDraw& row, std::ostream* out) {
    *out << row.name;
}

// WayOn already brings testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class WayOnAfterARefusedDraw : public WayOn, public testing::WithParamInterface<RefusedDraw> {};

TEST_P(WayOnAfterARefusedDraw, TheGuideGreetsTheGeneralsByWhatTheDrawsBrought) {
    const RefusedDraw& row = GetParam();
    followTo(row.step);
    traffic.spoil("shop.buy_samurai_shop", refuse(10001));
    tap(spotlight().center());
    tap("NUIAlert ControlButton");
    followTo(TutorialStep::GeneralsButton);
    EXPECT_EQ(guideText(), text(row.greeting));

    // After the restart the greeting can no longer rest on what the running game remembered of the
    // refusal.
    restart();
    followTo(TutorialStep::GeneralsButton);
    EXPECT_EQ(guideText(), text(row.greeting)) << "after a restart";
    followToTheEnd();
}

INSTANTIATE_TEST_SUITE_P(
    Draws, WayOnAfterARefusedDraw,
    testing::Values(RefusedDraw{"TheFirst", TutorialStep::FirstDraw, "tuto_hint_no_recruits"},
                    RefusedDraw{"TheSecond", TutorialStep::SecondDraw, "tuto_hint8"}),
    [](const testing::TestParamInfo<RefusedDraw>& info) { return std::string(info.param.name); });

TEST_F(WayOn, LostSavesOfTheDrawsRepeatThemUntilTheirPriceIsGone) {
    followTo(TutorialStep::FirstDraw);
    // The draws themselves succeed and bring generals; what is refused is the record that they
    // were made, so the guide will ask for them again.
    traffic.spoil("tutorial.save_progress", refuse(10001), 2);
    followTo(TutorialStep::HomeFromDraw);
    // With no friendship points left, the repeated draw is refused, which ends the repeats.
    editPlayer([](JsonValue& player) { player["user"]["fp"] = 0; });

    followTo(TutorialStep::GeneralsButton);
    EXPECT_EQ(guideText(), text("tuto_hint8")) << "the draws before the refusal brought generals";
    followToTheEnd();
    // Both draws, then one refused for want of friendship points.
    EXPECT_EQ(traffic.calls("shop.buy_samurai_shop").size(), 3U);
}

}  // namespace
}  // namespace tarvo
