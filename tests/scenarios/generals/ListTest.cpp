/*
 * Tests the list of generals in three settings: the sorting alone on made-up generals, a list
 * shown without its screen, and the full screen with its card, popup and server calls. The
 * full-screen tests read the same choice in two places, the card through shown() and the frame in
 * the list through framedUids(), and these have to agree. Some tests alter a server reply before a
 * tap to see how the player's data takes it. Cells exist just for the visible part of the list, so
 * most lookups scroll first.
 */
#include <fmt/core.h>

#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Scenes/Samuri/DragMenu.h"
#include "Classes/Scenes/Samuri/SamuriSorting.h"
#include "Classes/Utilites/DatModule.h"
#include "engine/resources/FrameCache.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"

#include "libs/UIExt/UxMenu.h"
#include "tests/scenarios/generals/GeneralsScreen.h"
#include "tools/drive/Selector.h"

namespace tarvo {
namespace {

class Sorting : public Bare {};

TEST_F(Sorting, GroupsComeFirstThenTheKeyThenTheGreaterNameLink) {
    const auto general = [](const char* uid, int sid, int level, int rank, int status) {
        return create<Samuri>(sid, uid, JsonObject{{"level", level}, {"evorank", rank}, {"status", status}});
    };
    const JsonValue fresh = JsonObject{{"b", "1"}, {"d", "1"}};
    // Levels are a 1, b 5, c 1 and d 9, so ascending gives c and a, then b, then d. The tie goes
    // to c, sid 501 against 101, and stays that way when descending. By rank, b and d tie at 0 and
    // d leads with 205 against 201. In the last case d serves in a team and so comes before b,
    // although both are fresh and b has the lower level.
    const std::pair<SortSettings, std::string> cases[] = {
        {{}, "cabd"},
        {{.ascending = false}, "dbca"},
        {{.key = SortKey::Rarity, .ascending = false}, "badc"},
        {{.key = SortKey::EvoRank}, "dbca"},
        {{.freshFirst = true}, "bdca"},
        {{.formationFirst = true, .freshFirst = true}, "dbca"},
    };
    for (const auto& [settings, expected] : cases) {
        // Built anew for each case, so that no case starts from the order the last one left.
        std::vector<Ref<Samuri>> generals{general("a", 101, 1, 2, 0), general("b", 201, 5, 0, 0),
                                          general("c", 501, 1, 1, 0), general("d", 205, 9, 0, 2)};
        sortSamuris(generals, settings, fresh);
        std::string order;
        for (const Samuri* each : generals) order += each->getUID();
        EXPECT_EQ(order, expected);
    }
}

// Shows the list by itself, so that no screen reacts to its touches.
class ListAlone : public SignedIn {
protected:
    SamuriList* showList() { return show(SamuriList::createWithData(data("samurai"), {230, 360})); }
};

TEST_F(ListAlone, ADelayedTouchDownIsDroppedWhenTheFingerMoves) {
    SamuriList* list = showList();
    int downs = 0;
    list->setIsDelayTouchDown(true);
    list->setTouchDownSelector([&](SamuriListNode&) { ++downs; });
    press("SamuriListNode[1]");
    EXPECT_EQ(downs, 0);
    // Long enough for the delay to run out with the finger still, so the first touch counts once.
    wait(0.2);
    EXPECT_EQ(downs, 1);
    release();

    const Node* cell = find("SamuriListNode");
    press(cell->toWorld(Point{50, 50}));
    // The finger moves 5 to the side before the delay is over. That cancels the touch, so the
    // count stays at 1 after the wait.
    moveTo(cell->toWorld(Point{55, 50}));
    wait(0.2);
    EXPECT_EQ(downs, 1);
    release();
}

TEST_F(ListAlone, ACellWhosePlateWasDraggedAwayIsBuiltAgain) {
    SamuriList* list = showList();
    const std::string uid = list->getSamuriOfIndex(1)->getUID();
    UxMenu* target = show(makeDragMenu(*GamePlayerMgr::getSamuriListNode(uid)));
    // Puts the drop target clear of the list, so the drag takes the plate out of its cell.
    target->setX(800);
    drag(list->getSamuriListNodeByUid(uid), target);
    EXPECT_EQ(list->getSamuriListNodeByUid(uid), nullptr);
    // The cell lost its plate to the target, and a reload has to give it a new one instead of
    // reusing it empty.
    list->reloadTable();
    EXPECT_NE(list->getSamuriListNodeByUid(uid), nullptr);
}

class Generals : public GeneralsScreen {
protected:
    std::vector<std::string> framedUids() const {
        std::vector<std::string> uids;
        // Finds frames in the cells that exist at the moment, so a chosen general who is scrolled
        // away adds nothing.
        for (const Node* frame : findAll("SamuriListNode #m_selectedSpr")) {
            uids.push_back(frame->findAncestor<SamuriListNode>()->getSamuri()->getUID());
        }
        return uids;
    }
};

TEST_F(Generals, TheListIsSortedWhenThePopupClosesAndKeepsOneSelection) {
    open(LAYER_ID_SAMURILIST);
    EXPECT_EQ(shown().getLv(), 1);
    const std::string first = shown().getUID();

    tap("#m_filterBtn");
    tap("SamuriOrder ControlButton@4");
    EXPECT_TRUE(isShown("#m_sprDescending"));
    // The popup is open and has to keep this tap from the button beneath it.
    tap("#onPressLockSamuri");
    EXPECT_THAT(traffic.calls("samurai.lock"), testing::IsEmpty());
    EXPECT_EQ(shown().getUID(), first);
    // The new order is chosen but not applied: the list is sorted when the popup closes.
    EXPECT_EQ(list().getIndexOfUid(first), 0);

    tap("#m_filterBtn");
    EXPECT_FALSE(isShown("SamuriOrder"));
    tap("SamuriListNode[0]");
    EXPECT_EQ(shown().getLv(), 30);
    EXPECT_THAT(framedUids(), testing::ElementsAre(shown().getUID()));
    // The lowest level now sits at the far end. Scrolling there takes the chosen cell out of view,
    // and a cell used again must not bring the frame along.
    list().scrollTo(first);
    EXPECT_THAT(framedUids(), testing::IsEmpty());
}

TEST_F(Generals, TheListFollowsTheFinger) {
    open(LAYER_ID_SAMURILIST);
    const std::string first = shown().getUID();
    drag("SamuriListNode[2]", "SamuriListNode[0]");
    wait(1);
    // The drag moved the list up by two cells, so the first general has left the view and lost his
    // node.
    EXPECT_EQ(list().getSamuriListNodeByUid(first), nullptr);
}

TEST_F(Generals, ACellShowsTheRanksReachedAndASocketForEachToCome) {
    open(LAYER_ID_SAMURILIST);
    const std::string uid = generalOf(201);
    list().scrollTo(uid);
    const Ref<Samuri> general = Samuri::createWithUUid(uid);
    ASSERT_EQ(general->getEvoRank(), 1);
    // Makes sure there is a first mark to set in the list below and at least one empty socket
    // after it.
    ASSERT_GT(general->getMaxEvoRank(), 1);

    std::vector<SpriteFrame*> expected(general->getMaxEvoRank(),
                                       FrameCache::shared().find("ui_icon_rank_empty.png"));
    // One rank is reached, so the first mark is full and the rest stay empty. Frames are compared
    // as pointers, which works because the cache hands out the same frame for the same name.
    expected[0] = FrameCache::shared().find("ui_icon_rank.png");
    std::vector<SpriteFrame*> marks;
    for (Node* mark :
         drive::Selector("#m_SamuriEvoPane Sprite").matchesIn(list().getSamuriListNodeByUid(uid))) {
        marks.push_back(as<Sprite>(mark)->frame());
    }
    EXPECT_EQ(marks, expected);
}

TEST_F(Generals, TheChosenGeneralIsShownAndRememberedWhileHeIsOwned) {
    open(LAYER_ID_SAMURILIST);
    EXPECT_EQ(textOf("#m_SamuriCount"), "20/60");
    choose(201);
    EXPECT_EQ(textOf("#m_SamuriLv[-1]"), "Lv:30/50");
    EXPECT_EQ(textOf("#m_SkillName1"), text("skill_name_" + shown().getSkillID1()));
    const Rect diamond = find<DrawNode>("SamuriGraph DrawNode")->drawnBounds();
    const Point middle = find("SamuriGraph")->size().center();
    // Each corner lies between the middle and the edge according to its value. A value of 50 from
    // getGAtk() puts the left corner halfway out, while getGHP() is measured against 200, so 50
    // there goes a quarter of the way.
    EXPECT_NEAR(diamond.minX(), middle.x - middle.x * shown().getGAtk() / 100, 0.01);
    EXPECT_NEAR(diamond.minY(), middle.y - middle.y * shown().getGHP() / 200, 0.01);

    open(LAYER_ID_MAIN);
    open(LAYER_ID_SAMURI_STRENGTH);
    EXPECT_EQ(shown().getSID(), 201);
    EXPECT_THAT(framedUids(), testing::ElementsAre(shown().getUID()));

    open(LAYER_ID_MAIN);
    // No general has this uid, so the screen falls back to the first in the list.
    GamePlayerMgr::sharedPlayer().setSamuriTagetUid("404");
    open(LAYER_ID_SAMURILIST);
    EXPECT_EQ(&shown(), list().getSamuriOfIndex(0));
}

TEST_F(Generals, WithoutGeneralsNothingIsShown) {
    DatModule::sharedDatModule().userData.erase("samurai");
    open(LAYER_ID_SAMURILIST);
    EXPECT_EQ(textOf("#m_SamuriCount"), "0/60");
    EXPECT_FALSE(isShown("#onPressLockSamuri"));
    // Leaving has to work too when no general was ever shown.
    open(LAYER_ID_MAIN);
}

TEST_F(Generals, LockAndPortraitAreKept) {
    open(LAYER_ID_SAMURILIST);
    choose(402);
    tap("#onPressLockSamuri");
    // The label names what the next tap does, so a locked general shows the word for unlocking.
    EXPECT_EQ(textOf("#m_IsLockBtnLable"), text("status_unlock"));
    EXPECT_TRUE(isShown("SamuriListNode " + showing(text("wj_status_locked"))));
    choose(401);
    tap("#onPressLockSamuri");
    // 401 starts out locked, so the same button frees him.
    EXPECT_EQ(textOf("#m_IsLockBtnLable"), text("status_lock"));
    tap("#onPressSettingChief");

    // Restarts the game, so the two checks after it read saved values.
    expectKept();
    EXPECT_EQ(data("user.embattle_icon"), generalOf(401));
    EXPECT_EQ(data("samurai." + generalOf(402) + ".islock"), 1);
}

TEST_F(Generals, AReplyWithoutTheGeneralsRecordLeavesHimAsHeWas) {
    open(LAYER_ID_SAMURILIST);
    choose(402);
    traffic.spoil("samurai.lock", editResponse([](JsonValue& response) { response.erase("base_data"); }));
    tap("#onPressLockSamuri");
    EXPECT_EQ(shown().getLv(), 8);
}

TEST_F(Generals, AReplyThatStretchesAListStopsAtItsBoundAndTheRestOfItsDeltaApplies) {
    // Being constexpr, it can be read in the lambda below without a capture.
    constexpr std::size_t gap = DatModule::kMaxArrayGap;
    open(LAYER_ID_SAMURILIST);
    choose(402);
    // One reply leaves a list in the tree; the next names zero-padded keys, each a whole gap past the last.
    traffic.spoil("samurai.lock",
                  editResponse([](JsonValue& response) { response["base_data"]["notes"] = JsonArray{0}; }));
    tap("#onPressLockSamuri");
    traffic.spoil("samurai.unlock", editResponse([](JsonValue& response) {
                      JsonValue& notes = response["base_data"]["notes"];
                      for (std::size_t index = gap; index <= 30 * gap; index += gap) {
                          // Ten digits make the order of the keys as text the same as their order
                          // as numbers.
                          notes[fmt::format("{:010}", index)] = 1;
                      }
                  }));
    tap("#onPressLockSamuri");

    // The list starts with one entry and grows by a gap at a time. The key at 9 * gap is the last
    // one taken, which makes 9 * gap + 1 entries; the keys after it are dropped.
    EXPECT_EQ(data("notes").size(), 9 * gap + 1);
    // The unlocking came in the same reply, so the dropped keys did not stop it.
    EXPECT_EQ(textOf("#m_IsLockBtnLable"), text("status_lock"));
    // The notes were invented for this test, and expectInStep() would find them on one side alone.
    DatModule::sharedDatModule().userData.erase("notes");
    expectInStep();
}

TEST_F(Generals, TheHandbookShowsTheFacesOfThoseEverOwned) {
    open(LAYER_ID_HANDBOOK);
    const std::size_t all = GamePlayerMgr::getSamuriBase().size();
    EXPECT_EQ(textOf("#m_Total"), "17/" + std::to_string(all));
    EXPECT_EQ(findAll("GeneralHandBookItem").size(), all);
    EXPECT_EQ(findAll("#m_collectedGround").size(), 17u);
    EXPECT_EQ(textOf("GeneralHandBookItem #m_Name"), text("wj_name_101"));
    EXPECT_EQ(textOf("GeneralHandBookItem[6] #m_RareNum"), "NO.7");
    // Item 6 lies straight below item 0, so a row holds six.
    EXPECT_EQ(find("GeneralHandBookItem[6]")->position(),
              find("GeneralHandBookItem")->position() - (Point{0, 180}));
    expectInStep();

    open(LAYER_ID_MAIN);
    // A refused request still has to open the handbook, with nobody marked as owned.
    traffic.spoil("samurai.get_samurai_collect", refuse(10001));
    open(LAYER_ID_HANDBOOK);
    EXPECT_EQ(textOf("#m_Total"), "0/" + std::to_string(all));
}

}  // namespace
}  // namespace tarvo
