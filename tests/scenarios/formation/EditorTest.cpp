/*
 * Plays the formation screen by touch: plates are dragged between the list and a team's six
 * positions, pages are turned, and results are read from the nodes and from the player's data.
 * Edits wait on the screen until it is left, so team() reads them before leave() and saved() after
 * it. The helpers hang together through m_team, which picks the panel that position(), team() and
 * unlockButton() look at. The expected values rest on two starting teams, {204, 201, 205, 207,
 * 202, 0} and {103, 309, 0, 0, 307, 0}.
 */
#include "Classes/Manager/GameManager.h"

#include "Classes/Scenes/Samuri/formation/SamuriFormationNode.h"
#include "libs/UIExt/UxMenu.h"
#include "tests/scenarios/generals/GeneralsScreen.h"

namespace tarvo {
namespace {

using Sids = std::vector<int>;

class Editor : public GeneralsScreen {
protected:
    void SetUp() override {
        GeneralsScreen::SetUp();
        open(LAYER_ID_SAMURI_FORMATION);
    }

    // m_team is left as it is, so this belongs before the first turn().
    void reopenWith(JsonEdit edit) {
        editPlayer(std::move(edit));
        open(LAYER_ID_SAMURI_FORMATION);
    }

    // The sign picks the arrow and the size the number of taps: turn(-2) taps @100 twice. A page
    // turned without this helper would leave panel() reading another team.
    void turn(int pages) {
        for (int i = 0; i < std::abs(pages); ++i) {
            tap(pages > 0 ? "#onScrollFormationGroup@200" : "#onScrollFormationGroup@100");
            wait(0.6);
        }
        m_team += pages;
    }

    SamuriFormationNode* panel() const {
        return findAll<SamuriFormationNode>("SamuriFormationNode").at(static_cast<std::size_t>(m_team));
    }
    Node* position(int number) const { return panel()->childrenOfType<UxMenu>().front()->childByTag(number); }
    Node* unlockButton() const { return drive::Selector("#unLockForm").matchesIn(panel()).at(0); }

    // The plate of the last general with that sid; of two copies, that is the one in no team.
    SamuriListNode* plate(int sid) {
        std::string uid;
        for (const std::string& each : list().getSamuriUIDSource()) {
            const Samuri* general = list().getSamuriOfIndexByUid(each);
            // The first match is taken in any state; after that just a free one replaces it. With
            // one 205 in a team and another free, the free one is found whichever comes first.
            if (general->getSID() == sid && (uid.empty() || general->getState() == SAMURI_STATE_FREE))
                uid = each;
        }
        // A general scrolled out of view has no node, so the list moves before the lookup.
        list().scrollTo(uid);
        return list().getSamuriListNodeByUid(uid);
    }

    // Sideways first, or the list would scroll.
    void enlist(int sid, int number) {
        Node* cell = plate(sid);
        // The middle of the plate's right edge, worked out before the press while the plate still
        // lies in its cell.
        const Point aside = cell->toWorld({cell->size().width, cell->size().height / 2});
        press(cell);
        moveTo(aside);
        const Node* place = position(number);
        moveTo(place->toWorld({place->size().width / 2, place->size().height / 2}));
        release();
    }

    // The plates on positions 1 to 6.
    Sids team() const {
        Sids sids;
        for (int number = 1; number <= kTeamPositions; ++number) {
            const auto cells = position(number)->childrenOfType<SamuriListNode>();
            // An empty position adds a 0, so the index is always the position number less one.
            sids.push_back(cells.empty() ? 0 : cells.front()->getSamuri()->getSID());
        }
        return sids;
    }

    Sids saved(const std::string& teamId) const {
        Sids sids;
        const JsonValue formation = data("user.embattle." + teamId);
        for (const auto& [number, uid] : formation.asObject()) {
            // The uid of an empty position leads to no record, whose sid reads as 0. That makes
            // the result comparable with team().
            sids.push_back(data("samurai." + uid.asString() + ".sid").asInt());
        }
        return sids;
    }

    // The edits are sent on the way out, and expectKept() restarts the game, so a later saved()
    // reads what outlived the session.
    void leave() {
        open(LAYER_ID_MAIN);
        EXPECT_FALSE(isShown("UISamuriFormation"));
        expectKept();
    }

private:
    // Counts from 0, while the ids given to saved() count from 1.
    int m_team = 0;
};

TEST_F(Editor, EditsToSeveralTeamsAreSavedOnLeaving) {
    EXPECT_EQ(textOf("#m_battleCost"), "48/68");
    drag(position(1), position(6));
    // Both positions are taken, so the two generals swap: {0, 201, 205, 207, 202, 204} becomes {0,
    // 202, 205, 207, 201, 204}. The next two steps put 401 in the place of 205 and send 207 back
    // to the list.
    drag(position(2), position(5));
    enlist(401, 3);
    drag(position(4), "#m_SamuriListPane");
    EXPECT_EQ(team(), (Sids{0, 202, 401, 0, 201, 204}));
    EXPECT_EQ(textOf("#m_battleCost"), "45/68");

    turn(1);
    enlist(212, 3);
    turn(-1);
    EXPECT_EQ(team(), (Sids{0, 202, 401, 0, 201, 204}));
    // Two teams have been edited and a page turned twice, yet nothing may be sent before the
    // screen is left.
    EXPECT_THAT(traffic.calls("player.set_embattle"), testing::IsEmpty());
    leave();
    EXPECT_EQ(saved("1"), (Sids{0, 202, 401, 0, 201, 204}));
    EXPECT_EQ(saved("2"), (Sids{103, 309, 212, 0, 307, 0}));
    EXPECT_EQ(data("samurai." + generalOf(401) + ".status"), 2);
}

TEST_F(Editor, ARefusedDropChangesNothing) {
    const Sids before = team();
    enlist(212, 6);
    expectAlert("error_40003");
    enlist(205, 1);
    expectAlert("error_40001");
    // 103 serves in team 2; this drop is turned down without an alert.
    enlist(103, 1);
    EXPECT_EQ(alertText(), "");
    EXPECT_EQ(team(), before);

    // Looked up before the drop, because plate() prefers a free copy and this one is about to join
    // the team. The uid is compared, since the sid is 205 before and after.
    SamuriListNode* copy = plate(205);
    enlist(205, 3);
    EXPECT_EQ(panel()->getFormation()["3"], copy->getSamuri()->getUID());

    turn(1);
    // Positions 1 and 2 empty without complaint. The drag from 5 would take the last general, so
    // it is refused and 307 stays.
    for (const int number : {1, 2, 5}) drag(position(number), "#m_SamuriListPane");
    expectAlert("error_40002");
    leave();
    EXPECT_EQ(saved("2"), (Sids{0, 0, 0, 0, 307, 0}));
}

TEST_F(Editor, TheCostMayReachTheLimitButNotPassIt) {
    // Level 1 brings the limit from 68 down to 30, below the 48 that team 1 costs, so the edits go
    // to team 2.
    reopenWith([](JsonValue& player) { player["user"]["level"] = 1; });
    turn(1);
    enlist(402, 3);
    enlist(211, 4);
    expectAlert("error_40038");
    enlist(212, 4);
    EXPECT_EQ(textOf("#m_battleCost"), "30/30");
    leave();
    EXPECT_EQ(saved("2"), (Sids{103, 309, 402, 212, 307, 0}));
}

TEST_F(Editor, AFailedSaveKeepsTheEditorAndItsEdits) {
    drag(position(1), position(6));
    traffic.spoil("player.set_embattle", refuse(40038));
    // leave() cannot make this first attempt, as it expects the editor to be gone. The refusal
    // covers one call, so the leave() further down gets through.
    GameManager::sharedGameManager().turnToLayerInMainScene(LAYER_ID_MAIN);
    until("NUIAlert");
    expectAlert("error_40038");
    EXPECT_EQ(team(), (Sids{0, 201, 205, 207, 202, 204}));
    leave();
    EXPECT_EQ(saved("1"), (Sids{0, 201, 205, 207, 202, 204}));
}

TEST_F(Editor, AnUnlockedTeamIsLedBySomeoneWhoIsStillFree) {
    EXPECT_FALSE(isShown("#onScrollFormationGroup@100"));
    const int first = list().getSamuriOfIndex(0)->getSID();
    const int gold = data("user.gold").asInt();
    turn(3);
    EXPECT_FALSE(isShown("#onScrollFormationGroup@200"));
    enlist(first, 2);
    // Parentheses make six zeros; braces would make a list holding the single number 6.
    EXPECT_EQ(team(), Sids(kTeamPositions));
    traffic.spoil("player.unlock_embattle_team", refuse(11002));
    tap(unlockButton());
    until("NUIAlert");
    expectAlert("error_11002");

    turn(-2);
    // This general now serves in team 2, though that is not saved yet, so the leader of team 4 has
    // to be found among those still free.
    enlist(first, 3);
    turn(2);
    tap(unlockButton());
    wait(0.5);
    const Sids led = team();
    EXPECT_NE(led[0], 0);
    leave();
    EXPECT_EQ(saved("4"), led);
    // Team 4 can be bought while team 3 stays locked.
    EXPECT_TRUE(data("user.embattle.3").isNull());
    // Paid once: the refused attempt costs nothing.
    EXPECT_EQ(data("user.gold"), gold - 300);
}

TEST_F(Editor, NoTeamIsSoldWhileEveryGeneralServes) {
    reopenWith([](JsonValue& player) {
        // Status 2 marks a general who serves in a team, so nobody is left free to lead a new one.
        std::erase_if(player["samurai"].makeObject(),
                      [](const auto& each) { return each.second.get("status") != 2; });
    });
    turn(2);
    tap(unlockButton());
    expectAlert("error_team_x01");
    EXPECT_THAT(traffic.calls("player.unlock_embattle_team"), testing::IsEmpty());
    leave();
}

TEST_F(Editor, AGoneGeneralLeavesAGapAndATeamWithoutAPanelIsKept) {
    reopenWith([spare = generalOf(212)](JsonValue& player) {
        JsonValue& teams = player["user"]["embattle"];
        for (const char* number : {"1", "2", "5"}) teams["2"][number] = "0";
        // Copied after the loop has emptied team 2, so team 9 holds the spare general and nobody
        // else.
        teams["9"] = JsonValue(teams["2"]);
        teams["9"]["6"] = spare;
        player["samurai"][spare]["status"] = 2;
        // No general has this uid, so position 1 has to show as empty.
        teams["1"]["1"] = "404";
    });
    EXPECT_EQ(team(), (Sids{0, 201, 205, 207, 202, 0}));
    leave();
    EXPECT_EQ(saved("9"), (Sids{0, 0, 0, 0, 0, 212}));
    EXPECT_NE(saved("2")[0], 0) << "an empty team is given a leader";
}

TEST_F(Editor, SortingGoesByTheTeamsAsEdited) {
    enlist(401, 3);
    tap("#m_filterBtn");
    tap("#onButtonOrder@5");
    tap("#m_filterBtn");
    // Five generals serve in team 1 and three in team 2. 401 takes the place of 205, so the count
    // stays 8: indexes 0 to 7 serve and index 8 is the first free one.
    EXPECT_LT(list().getIndexOfUid(generalOf(401)), 8);
    EXPECT_EQ(list().getSamuriOfIndex(8)->getState(), SAMURI_STATE_FREE);
}

TEST_F(Editor, OnePlateIsSelectedAtATime) {
    const auto isSelected = [](Node* node) {
        return !drive::Selector("#m_selectedSpr").matchesIn(node).empty();
    };
    tap(position(2));
    EXPECT_TRUE(isSelected(position(2)));
    EXPECT_FALSE(isSelected(&list()));
    enlist(401, 3);
    EXPECT_TRUE(isSelected(position(3)));
    EXPECT_EQ(findAll("#m_selectedSpr").size(), 1u);
    tap(plate(402));
    EXPECT_TRUE(isSelected(plate(402)));
    EXPECT_FALSE(isSelected(panel()));
}

TEST_F(Editor, TheInfoPaneShowsOnlyWhileAGeneralIsHeld) {
    tap(plate(401));
    // Gives a pane that comes up late the time to show itself.
    wait(0.3);
    EXPECT_FALSE(isShown("#m_samuriInfoPane"));

    press(plate(401));
    wait(0.3);
    EXPECT_EQ(textOf("#m_samuriInfoPane #m_SamuriName"), text("wj_name_401"));
    EXPECT_EQ(find("#m_SamuriCost")->children().size(), 12u);
    moveTo("#m_battleCost");
    release();
    EXPECT_FALSE(isShown("#m_samuriInfoPane"));
}

}  // namespace
}  // namespace tarvo
