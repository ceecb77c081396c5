/*
 * Taps through a general's strengthening popup and equipment panel and checks what they show
 * against the data tree. Equipping supplies the way into the panel and the lookups that go from a
 * row to its stack in the pack and back; FullBag runs the same lookups over 5,000 stacks. The
 * lookups see the rows that exist at that moment, so a test that moves the list lets it run on
 * before it reads them again. Requests that are to be refused are set up before the tap that sends
 * them.
 */
#include <set>

#include "Classes/Scenes/Samuri/UIEquipListItem.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/TableView.h"
#include "tests/scenarios/generals/GeneralsScreen.h"

namespace tarvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Strengthening : public GeneralsScreen {};

TEST_F(Strengthening, ThePickedStoneRaisesTheGrowthUntilNoneIsLeft) {
    // One 3011 is left so that three uses empty the supply behind button 1. The picked 3012 gives
    // 3 and the two later uses give 4 together, which makes the growth + 7 below.
    editPlayer([key = stackOf(3011)](JsonValue& player) { player["pack"][key]["num"] = 1; });
    open(LAYER_ID_SAMURI_STRENGTH);
    choose(201);
    const int growth = shown().getGAtk();
    const std::string attack = textOf("#m_SamuriAtk");

    tap("#onStrengthPress@1");
    tap("SamuriStrengthAlert ItemCard[1] #m_Photo");
    // One mark in all: a pick that left an earlier mark standing would count two.
    EXPECT_EQ(findAll("SamuriStrengthAlert #m_SelectedSpr").size(), 1u);
    EXPECT_EQ(textOf("#m_stoneDesc"), text("item_desc_3012"));
    tap("#onUseProps");
    EXPECT_FALSE(isShown("SamuriStrengthAlert"));
    EXPECT_EQ(shown().getGAtk(), growth + 3);
    EXPECT_NE(textOf("#m_SamuriAtk"), attack);

    // No card is tapped here, so both rounds use the stone that the popup itself has picked on
    // opening.
    for (int stone = 0; stone < 2; ++stone) {
        tap("#onStrengthPress@1");
        tap("#onUseProps");
    }
    EXPECT_EQ(shown().getGAtk(), growth + 7);
    EXPECT_FALSE(find<ControlButton>("#onStrengthPress@1")->isEnabled());
    // Button 2 stays enabled, so running out of stones for one attribute does not shut off
    // another.
    EXPECT_TRUE(find<ControlButton>("#onStrengthPress@2")->isEnabled());
    expectKept();
}

TEST_F(Strengthening, ThePopupIsModalAndOutlastsARefusal) {
    open(LAYER_ID_SAMURI_STRENGTH);
    tap("#onStrengthPress@4");
    // The filter button lies on the screen behind the popup. Were the touch let through,
    // SamuriOrder would open.
    tap("#m_filterBtn");
    EXPECT_FALSE(isShown("SamuriOrder"));
    traffic.spoil("samurai.forge", refuse(40101));
    tap("#onUseProps");
    EXPECT_EQ(alertText(), text("error_40101"));
    tap("NUIAlert NUIControlButton");
    // This tap needs the popup to be still there once the alert has gone, which is how the test
    // sees that the refusal did not close it.
    tap("SamuriStrengthAlert #onCloseMe");
    EXPECT_FALSE(isShown("SamuriStrengthAlert"));
    expectInStep();
}

class Equipping : public GeneralsScreen {
protected:
    // Ends with the panel open on that general. The icon is a toggle: one more tap on it shuts the
    // panel and brings the general list back.
    void openPanelOf(int sid) {
        open(LAYER_ID_SAMURILIST);
        choose(sid);
        tap("#m_EquipIcon");
    }

    // The item's row must be in view to be tapped. When the server or the game refuses, this
    // returns with the alert still up, and the caller has to dismiss it before it taps anything
    // else.
    void putOn(int itemId) {
        tap("UIEquipListItem@" + stackOf(itemId));
        tap("#m_EquipUpBtn");
        frame();
    }

    // Dereferences the match, so the panel must be open.
    TableView& equipList() const { return *find<TableView>("#m_EquipiListPane TableView"); }
    // Holds just the rows that have been made, not one for each stack, so a missing row says
    // nothing about the pack. Keep a row's uid rather than its pointer across a scroll, and look
    // the row up again.
    std::vector<UIEquipListItem*> rows() const { return findAll<UIEquipListItem>("UIEquipListItem"); }
    // The row in view that shows that stack; null when there is none.
    UIEquipListItem* rowOf(const std::string& itemUid) const {
        for (UIEquipListItem* row : rows()) {
            if (row->itemUid() == itemUid) return row;
        }
        return nullptr;
    }
    // The visible node of that row that matches; null when there is none.
    Node* partOf(const std::string& itemUid, std::string_view selector) const {
        UIEquipListItem* row = rowOf(itemUid);
        // A missing row gives no parts, so null means either that the row is out of view or that
        // it lacks the node. A test that expects null has to know that the row is there.
        const std::vector<Node*> parts =
            row ? drive::Selector(selector).matchesIn(row) : std::vector<Node*>();
        return parts.empty() ? nullptr : parts.front();
    }

    // The items of the rows that show such a node.
    std::vector<int> itemsWith(const std::string& selector) const {
        std::vector<int> ids;
        // Climbs from each match to its row, and from the row's uid to the item id in the pack.
        // The ids keep the order of findAll, which ElementsAre checks too, and a row with two
        // matches would be listed twice.
        for (const Node* node : findAll("UIEquipListItem " + selector)) {
            ids.push_back(data("pack." + node->findAncestor<UIEquipListItem>()->itemUid() + ".iid").asInt());
        }
        return ids;
    }
};

TEST_F(Equipping, AnItemIsPutOnReplacedAndTakenOff) {
    openPanelOf(402);
    EXPECT_FALSE(isShown("SamuriList"));
    EXPECT_THAT(itemsWith("#m_Photo"), ElementsAre(5008, 5005, 5004, 5001));
    // Read while the general wears nothing, as the base for the 110 points that 5005 adds.
    const int intelligence = shown().getIntel();

    putOn(5005);
    // Another general wears 5008 from the start, so it stays in each of these lists whatever 402
    // puts on.
    EXPECT_THAT(itemsWith("#m_EquipUpState"), ElementsAre(5008, 5005));
    EXPECT_EQ(textOf("#m_SamuriGuile"), "INT:" + std::to_string(intelligence + 110));

    putOn(5004);
    // 5005 has lost its mark: a general wears one item at a time, and the new one pushes out the
    // old.
    EXPECT_THAT(itemsWith("#m_EquipUpState"), ElementsAre(5008, 5004));
    EXPECT_THAT(itemsWith("#m_selectedSpr"), ElementsAre(5004));
    EXPECT_EQ(shownRecord()["skext"], stackOf(5004));
    expectKept();

    openPanelOf(402);
    tap("#m_EquipUnload");
    EXPECT_THAT(itemsWith("#m_EquipUpState"), ElementsAre(5008));
    EXPECT_TRUE(isShown("#m_EquipUpBtn"));
    tap("#m_EquipIcon");
    EXPECT_TRUE(isShown("SamuriList") && isShown("#m_SkillPane"));
    expectInStep();
}

TEST_F(Equipping, EachRowShowsItsItemAndWhetherSomeoneWearsIt) {
    openPanelOf(402);
    // Fixes the number of rows, so that the loop cannot pass by running over none.
    ASSERT_EQ(rows().size(), 4u);
    for (const UIEquipListItem* row : rows()) {
        const JsonValue stack = data("pack." + row->itemUid());
        const std::string item = std::to_string(stack["iid"].asInt());
        EXPECT_EQ(textOf(partOf(row->itemUid(), "#m_EquipName")), text("item_name_" + item));
        EXPECT_EQ(textOf(partOf(row->itemUid(), "#m_pEquipDesc")), text("item_desc_" + item));
        // Compares two booleans: the mark is there exactly when the stack's ie is 1. Nobody has
        // picked a row yet, so none may show the selection.
        EXPECT_EQ(partOf(row->itemUid(), "#m_EquipUpState") != nullptr, stack["ie"].asInt() == 1) << item;
        EXPECT_EQ(partOf(row->itemUid(), "#m_selectedSpr"), nullptr) << item;
    }
}

TEST_F(Equipping, NeitherNothingNorAnothersItemIsPutOn) {
    openPanelOf(402);
    // With no row picked the button must not send anything.
    tap("#m_EquipUpBtn");
    EXPECT_THAT(traffic.calls("samurai.samurai_equip"), IsEmpty());
    putOn(5008);
    EXPECT_EQ(alertText(), text("error_40102"));
    tap("NUIAlert NUIControlButton");

    putOn(5005);
    putOn(5008);
    // A replacement takes the old item off before it puts the new one on. 5008 therefore has to be
    // turned down before the first of those calls, or the general would lose 5005 and gain
    // nothing.
    EXPECT_THAT(traffic.calls("samurai.samurai_unload"), IsEmpty());
    expectInStep();
}

TEST_F(Equipping, ThePickThatTheButtonWouldPutOnStaysOnShow) {
    openPanelOf(402);
    tap("UIEquipListItem@" + stackOf(5005));
    // A change to the general, and then shutting and reopening the panel, must not bring the hint
    // back while the button would still put 5005 on.
    tap("#onPressLockSamuri");
    EXPECT_FALSE(isShown("#m_equipHint"));
    tap("#m_EquipIcon");
    tap("#m_EquipIcon");
    EXPECT_FALSE(isShown("#m_equipHint"));
    tap("#m_EquipUpBtn");
    EXPECT_EQ(shownRecord()["skext"], stackOf(5005));
}

TEST_F(Equipping, AReplacementThatFailsHalfwayLeavesTheGeneralBare) {
    openPanelOf(201);
    // Only the second half of the replacement is refused. 201 starts out wearing 5008, which is
    // already off by then, so no row is marked and the hint is back.
    traffic.spoil("samurai.samurai_equip", refuse(10005));
    putOn(5005);
    EXPECT_THAT(itemsWith("#m_EquipUpState"), IsEmpty());
    EXPECT_TRUE(isShown("#m_equipHint"));
    expectInStep();
}

class FullBag : public Equipping {
protected:
    void SetUp() override {
        Equipping::SetUp();
        // The bag is filled before a test opens the list, so the list is long from the start.
        editPlayer([](JsonValue& player) { fillBag(player); });
    }

    // Equipment is all that the bag holds beyond the veteran's own few stacks of other goods.
    std::size_t equipmentStacks() const {
        std::size_t stacks = 0;
        const JsonValue pack = data("pack");
        // Whole division keeps the thousands: 5008 / 1000 is 5 and counts, 3012 / 1000 is 3 and
        // does not.
        for (const auto& [key, stack] : pack.asObject()) stacks += stack["iid"].asInt() / 1000 == 5;
        return stacks;
    }
};

TEST_F(FullBag, ThePanelMakesOnlyTheRowsInViewAndASweepSeesEachStackOnce) {
    ASSERT_EQ(data("pack").size(), 5'000u);
    open(LAYER_ID_SAMURILIST);
    choose(402);
    // Counted after the general is chosen, so the difference is what opening the panel creates.
    const int objects = Object::liveCount();
    tap("#m_EquipIcon");
    // Some 13 objects to a row, and four or five rows in view; every row made some 65,000.
    EXPECT_LT(Object::liveCount() - objects, 300);
    EXPECT_LE(rows().size(), 5u);
    EXPECT_EQ(data("pack." + rows().front()->itemUid() + ".iid"), 5008);

    std::vector<std::string> seen;
    TableView& list = equipList();
    // Less than the view's height, so that no row is skipped.
    constexpr float kStep = 300;
    // Goes from the top of the list to its end. The last step is clamped to the end itself, so the
    // exact comparison that leaves the loop does come true: a span of 650 gives offsets of 0, 300,
    // 600 and 650 from the top.
    for (float y = list.minOffset().y;; y = std::min(y + kStep, list.maxOffset().y)) {
        list.setContentOffset({0, y});
        frame();
        for (const UIEquipListItem* row : rows()) {
            // Neighbouring stops overlap, so a row can turn up at two of them and is noted the
            // first time.
            if (std::ranges::find(seen, row->itemUid()) == seen.end()) seen.push_back(row->itemUid());
        }
        if (y == list.maxOffset().y) break;
    }
    EXPECT_EQ(seen.size(), equipmentStacks());
    EXPECT_EQ(std::set(seen.begin(), seen.end()).size(), seen.size());
    // The sweep ends on the last key of the pack, so the end of the list can really be reached.
    EXPECT_EQ(seen.back(), data("pack").asObject().rbegin()->first);
    EXPECT_EQ(textOf(partOf(seen.back(), "#m_EquipName")), text("item_name_5002"));
    expectInStep();
}

TEST_F(FullBag, APickDeepInTheListIsPutOnWhereThePlayerLeftTheList) {
    open(LAYER_ID_SAMURILIST);
    choose(402);
    tap("#m_EquipIcon");
    TableView& list = equipList();
    const std::string first = rows().front()->itemUid();
    drag(Point{140, 200}, Point{140, 450});
    wait(1);
    EXPECT_GT(list.contentOffset().y, list.minOffset().y);
    // Null here means that the first row has been scrolled out of view; its stack is still in the
    // pack.
    EXPECT_EQ(rowOf(first), nullptr);

    list.setContentOffset({0, list.minOffset().y + 250'000});
    frame();
    // Read back from the list instead of computed, so the later comparisons use the place where it
    // really stands.
    const Point scrolled = list.contentOffset();
    const std::string picked = rows()[1]->itemUid();

    tap(partOf(picked, "#m_Photo"));
    EXPECT_TRUE(partOf(picked, "#m_selectedSpr"));
    tap("#m_EquipUpBtn");
    frame();
    EXPECT_EQ(shownRecord()["skext"], picked);
    // Putting an item on changes the marks in the list, but must not throw the player back to its
    // top.
    EXPECT_EQ(list.contentOffset(), scrolled);
    EXPECT_TRUE(partOf(picked, "#m_EquipUpState"));

    // A row that comes back into view shows its marks again.
    list.setContentOffset(list.minOffset());
    frame();
    list.setContentOffset(scrolled);
    frame();
    EXPECT_TRUE(partOf(picked, "#m_EquipUpState"));
    EXPECT_TRUE(partOf(picked, "#m_selectedSpr"));
    EXPECT_TRUE(isShown("#m_EquipUnload"));
    expectKept();
}

}  // namespace
}  // namespace tarvo
