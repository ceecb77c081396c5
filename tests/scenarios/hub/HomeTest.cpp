/*
 * Checks what the home screen shows for given server answers: the team carousel, badges,
 * countdowns, broadcasts and announcements. Most cases leave home and come back through
 * returnWith, since it is the return that asks the server again. The HomeRules cases call the
 * underlying calculations directly, with no screen at all.
 */
#include "Classes/Components/Makers.h"
#include "Classes/Scenes/Explore/ExploreSlot.h"
#include "Classes/Scenes/MainScene.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "base/Clock.h"
#include "tests/support/Scenario.h"

namespace tarvo {
namespace {

JsonValue json(std::string_view text) {
    return JsonValue::parse(text).value();
}

class Home : public Veteran {
protected:
    // Comes home again, and that call is answered with this data.
    void returnWith(const std::string& method, const JsonValue& answer) {
        open(LAYER_ID_FQ);
        traffic.spoil(method, editResponse([answer](JsonValue& response) { response["data"] = answer; }));
        open(LAYER_ID_MAIN);
    }

    // An empty string means a hidden badge as well as one without text.
    std::string badge(const std::string& selector) const { return isShown(selector) ? textOf(selector) : ""; }
};

TEST_F(Home, TheCarouselHoldsTheFirstTeamAndShadesItsMiddleCard) {
    EXPECT_EQ(findAll("AcyclicGallery SamuriCard").size(), 5u);
    // Looks up the shade anew at each call and takes its parent, the card that carries it, so the
    // same lambda gives a different card after the drag.
    const auto shaded = [this] { return find("AcyclicGallery NineSlice@100")->parent(); };
    const Node* first = shaded();
    drag(Point{600, 400}, Point{400, 400});
    wait(1);
    EXPECT_NE(shaded(), first);
    EXPECT_NEAR(shaded()->boundsInWorld().center().x, 480, 1);
}

TEST_F(Home, TheTaskButtonCountsOpenTasksAndStaysForClaimableOnes) {
    const struct {
        const char* tasks;
        bool shown;
        const char* badge;
    } cases[] = {
        {R"([{"status": 0}, {"status": 0}, {"status": 1}])", true, "2"},
        {R"([{"status": 1}, {"status": 2}])", true, ""},
        {R"([{"status": 2}])", false, ""},
    };
    // The badge counts status 0 alone. Status 1 keeps the button without a number, and when only
    // status 2 is left the button goes too.
    for (const auto& each : cases) {
        returnWith("dailymission.get", json(each.tasks));
        EXPECT_EQ(isShown("#m_dailyTask"), each.shown) << each.tasks;
        EXPECT_EQ(badge("#m_taskBadge"), each.badge) << each.tasks;
    }
}

TEST_F(Home, BadgesCountWhatWaits) {
    returnWith("achievement.get", json(R"([{"status": 1}, {"status": 0}, {"status": 1}])"));
    EXPECT_EQ(badge("#m_achieveBadge"), "2");
    returnWith("achievement.get", JsonArray{});
    EXPECT_FALSE(isShown("#m_achieveBtn"));

    returnWith("friend.get_friends_info", json(R"({"friends_info": [
        {"status": 2}, {"status": 2}, {"status": 1, "can_help": 1}, {"status": 1, "can_help": 0}]})"));
    // Both friends with status 2 count, and so does the one with can_help 1: 2 + 1 = 3. The friend
    // with can_help 0 is left out.
    EXPECT_EQ(badge("MainBottom @700 NumberBadge"), "3");
}

TEST_F(Home, TheBossButtonCountsDownToTheBossesEscape) {
    const JsonObject boss{{"expire_time", Clock::seconds() + 90}};
    returnWith("arena.get_boss_center", JsonObject{{"boss_info", JsonObject{{"boss", boss}}}});
    // Five of the 90 seconds may pass until this text shows. The 85 skipped next use up the rest,
    // so the button should be gone one frame later.
    until("MainCenter \"00:01:25\"", 5);
    skip(85);
    frame();
    EXPECT_FALSE(isShown("MainCenter @10001"));
}

TEST_F(Home, AnExplorationCountsDownToItsMarkUnlessItIsCalledOff) {
    auto* hub = find<MainScene>("MainScene");
    hub->refreshExploreState(true, Clock::seconds() + 3);
    // The time shows while the exploration runs; when the 3 seconds are over, the count takes its
    // place.
    until("#m_CountDownTime", 1);
    until("#m_exploreCount", 4);
    EXPECT_FALSE(isShown("#m_CountDownTime"));

    hub->refreshExploreState(true, Clock::seconds() + 60);
    // Calling off must also stop the running countdown: neither the time nor the count may appear
    // a second later.
    hub->refreshExploreState(false, 0);
    wait(1);
    EXPECT_FALSE(isShown("#m_CountDownTime"));
    EXPECT_FALSE(isShown("#m_exploreCount"));
}

TEST_F(Home, BroadcastsTakeTurns) {
    const JsonArray news{JsonObject{{"id", 1}, {"1", "Ann"}}, JsonObject{{"id", 1}, {"1", "Bo"}}};
    DatModule::sharedDatModule().processBroadcasts(news);
    for (const JsonValue& entry : news) {
        until(showing(DatModule::getBroadcastString(entry)), 30);
        // The same text must still stand after six seconds, so the second broadcast waits for the
        // first instead of cutting it short.
        wait(6);
        EXPECT_EQ(textOf("#m_pNodeBoardcast"), DatModule::getBroadcastString(entry));
    }
    gone("#m_broadcast", 2);
}

TEST_F(VeteranAtTitle, TheAnnouncementsBlockTheHubOnceARun) {
    until("SelectServerLayer");
    tap("SelectServerItem #m_SelectBtn");
    tap("SelectServerLayer #m_ConfirmBtn");
    until("UIAnoncement");
    tap("#m_contentTitle ControlButton@2");
    // Button 2 shows the row at index 2, so the tags of the titles follow the order of the table.
    EXPECT_EQ(textOf("#m_ContentPane"), getRows(&DatModule::mainboard)[2]["desc_en"].asString());
    EXPECT_EQ(findAll("#m_adPane Sprite").size(), 1u);

    // The first lies under the text.
    for (const char* covered : {"MainCenter @1500", "MainBottom @200"}) tap(covered);
    EXPECT_TRUE(isShown("UIMainLayer"));

    enter();
    open(LAYER_ID_FQ);
    // On a second visit in the same run the announcements are an ordinary screen: there is no
    // close button, and the strip leads away.
    EXPECT_FALSE(isShown("UIAnoncement #m_closeBtn"));
    tap("MainBottom ControlButton@100");
    EXPECT_FALSE(isShown("UIAnoncement"));
}

TEST_F(Home, AnAnnouncementsPictureIsTakenFromTheDownloadFolderOnly) {
    JsonValue& first = DatModule::sharedDatModule().mainboard["base"]["base"][0];
    open(LAYER_ID_FQ);
    // Shows that the picture loads under its plain name, so that its absence below can only come
    // from the changed path.
    ASSERT_EQ(findAll("#m_adPane Sprite").size(), 1u);

    open(LAYER_ID_MAIN);
    first["pic"] = "../download/" + first["pic"].asString();  // the same file, by a way out and back in
    open(LAYER_ID_FQ);
    EXPECT_TRUE(findAll("#m_adPane Sprite").empty());
}

TEST(HomeRules, TheLastExploringSlotGivesTheEnd) {
    const JsonValue rows = json(R"([{"type": "1", "level": "3", "countdown": "60"},
                                    {"type": "2", "level": "3", "countdown": "3600"}])");
    // A slot's key is matched with a row's type. Slot 1 would end at 5 + 60 = 65 and slot 2 at
    // 1000 + 3600 = 4600, and the later one counts. No exploring slot gives nullopt, while an
    // exploring slot without a matching row gives 0.
    const auto end = [&](const char* slots) { return explorationEnd(json(slots), rows.asArray()); };
    EXPECT_EQ(end(R"({"1": {"status": 0}})"), std::nullopt);
    EXPECT_EQ(end(R"({"1": {"status": 1, "level": 3, "explore_time": 5},
                      "2": {"status": 1, "level": 3, "explore_time": 1000}})"),
              4600);
    EXPECT_EQ(end(R"({"3": {"status": 1, "level": 9, "explore_time": 1000}})"), 0);
}

TEST(HomeRules, ABarWithoutASpanIsEmptyOrFull) {
    // Without a span there is nothing to divide by: a value of 0 gives an empty bar and 3 a full
    // one. Otherwise it is the share, 30 of 120 being 25.
    EXPECT_EQ(barPercentage(0, 0), 0);
    EXPECT_EQ(barPercentage(3, 0), 100);
    EXPECT_EQ(barPercentage(30, 120), 25);
}

}  // namespace
}  // namespace tarvo
