/*
 * Plays the achievement list and the daily missions by taps, then checks the rows shown and what
 * the player was paid. Where a test needs certain goals, listNext rewrites the server's reply, so
 * it has to come before the tap or open that asks for the list. rows reads the cells back in their
 * order, so one comparison covers both the order and what is absent. The tests that claim a reward
 * end with expectInStep.
 */
#include "Classes/Manager/GameManager.h"
#include "Classes/Utilites/DatModule.h"
#include "libs/UIExt/UxVList.h"
#include "tests/support/Scenario.h"

namespace tarvo {
namespace {

class Goals : public Veteran {
protected:
    // The next reply to the method lists these goals, each an id and a status.
    void listNext(const std::string& method, const std::vector<std::pair<int, int>>& goals) {
        JsonArray entries;
        for (const auto& [id, status] : goals) {
            // The same progress for each goal, so that in the reply nothing but id and status
            // tells them apart.
            entries.push_back(JsonObject{{"id", id}, {"status", status}, {"current", 0}, {"target", 1}});
        }
        // The entries are captured by value, since the edit runs when the reply comes, after this
        // method has returned.
        traffic.spoil(method, editResponse([entries](JsonValue& response) { response["data"] = entries; }));
    }

    std::vector<int> rows(const std::string& list) const {
        std::vector<int> ids;
        for (Node* cell : find<UxVList>(list)->getContentPane()->children()) ids.push_back(cell->tag());
        return ids;
    }
};

TEST_F(Goals, ReachedAchievementsComeFirstAndUnreachedOnesHideTheirSequels) {
    // 201 and 501 have status 1 and lead; 401 and 102 have status 0 and follow, both pairs in the
    // reply's order. 101, with status 2, gets no row, nor does 402 behind the unreached 401.
    listNext("achievement.get", {{401, 0}, {201, 1}, {101, 2}, {501, 1}, {102, 0}, {402, 0}, {303, 0}});
    open(LAYER_ID_ACHIEVEMENT);
    EXPECT_EQ(rows("#m_achieveListPane"), (std::vector{201, 501, 401, 102}));
    EXPECT_FALSE(isShown("UIAchievement @401 ControlButton"));
}

TEST_F(Goals, ARewardItemWithoutACountShowsZero) {
    for (JsonValue& row : DatModule::sharedDatModule().achievement["base"]["base"].makeArray()) {
        // The row names two items but gets one count, so the first shows *30 and the second *0.
        if (row["id"] == "101") row["count"] = "30";
    }
    open(LAYER_ID_ACHIEVEMENT);
    EXPECT_EQ(textOf("UIAchievement @101 @3"), text("achiv_itemlist") + " " + text("item_name_900002") +
                                                   "*30 " + text("item_name_900001") + "*0 ");
}

TEST_F(Goals, AClaimedAchievementPaysAndLeavesTheListButARefusedOneStays) {
    const int gold = data("user.gold").asInt();
    tap("#m_achieveBtn");
    until("UIAchievement @101");
    std::vector<int> listed = rows("#m_achieveListPane");

    // The refusal holds for one reply, so the second tap on the same button gets through to the
    // server.
    traffic.spoil("achievement.bonus", refuse(10007));
    tap("UIAchievement @101 ControlButton");
    tap("NUIAlert ControlButton");
    EXPECT_EQ(rows("#m_achieveListPane"), listed);

    tap("UIAchievement @101 ControlButton");
    // The list must equal the old one less 101: no other row may move, go or be added.
    std::erase(listed, 101);
    EXPECT_EQ(rows("#m_achieveListPane"), listed);
    EXPECT_EQ(data("user.gold"), gold + 30);
    expectInStep();
}

TEST_F(Goals, ALinkOpensItsPageAndCanThenBeClaimed) {
    listNext("achievement.get", {{1101, 0}});
    open(LAYER_ID_ACHIEVEMENT);
    tap("UIAchievement @1101 ControlButton");
    EXPECT_EQ(java().calls("openURL").size(), 1u);
    // The reply said 0 of 1; opening the page alone brings it to 1/1, and the same button then
    // claims.
    EXPECT_EQ(textOf("UIAchievement @1101 @5"), text("achiv_progress") + " 1/1");

    tap("UIAchievement @1101 ControlButton");
    // The list held this one goal, so claiming it leaves nothing to do.
    EXPECT_TRUE(isShown("UIAchievement #m_allDone"));
    expectInStep();
}

TEST_F(Goals, AMissionLeadsToItsScreen) {
    listNext("dailymission.get", {{6, 0}, {4, 0}});
    tap("#m_dailyTask");
    // Neither mission is finished, and just one of them has a screen to lead to.
    EXPECT_EQ(findAll("#m_taskListPane ControlButton").size(), 1u);
    tap("#m_taskListPane ControlButton");
    EXPECT_FALSE(isShown("UIDailyTask"));
    EXPECT_EQ(GameManager::sharedGameManager().getCurrentLayerID(), LAYER_ID_FRIENDLIST);
}

TEST_F(Goals, GreetingAFriendFinishesAMission) {
    open(LAYER_ID_FRIENDLIST);
    tap("#onSayHello");
    open(LAYER_ID_MAIN);
    // Read after the greeting, so that the 50 points below are the mission's reward alone.
    const int friendship = data("user.fp").asInt();

    tap("#m_dailyTask");
    tap("#m_taskListPane ControlButton");
    // Mission 4 was the finished one. The badge further down counts the same five that remain.
    EXPECT_EQ(rows("#m_taskListPane"), (std::vector{1, 2, 3, 5, 6}));
    EXPECT_EQ(data("user.fp"), friendship + 50);

    // A tap outside the popup closes it.
    tap(Point{10, 10});
    EXPECT_FALSE(isShown("UIDailyTask"));
    EXPECT_EQ(textOf("MainLeft NumberBadge"), "5");
    expectInStep();
}

}  // namespace
}  // namespace tarvo
