#include "Classes/Scenes/Samuri/UIEquipListItem.h"
#include "engine/widgets/ControlButton.h"
#include "tests/scenarios/generals/GeneralsScreen.h"

namespace tarvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Strengthening : public GeneralsScreen {};

TEST_F(Strengthening, ThePickedStoneRaisesTheGrowthUntilNoneIsLeft) {
    editPlayer([key = stackOf(3011)](JsonValue& player) { player["pack"][key]["num"] = 1; });
    open(LAYER_ID_SAMURI_STRENGTH);
    choose(201);
    const int growth = shown().getGAtk();
    const std::string attack = textOf("#m_SamuriAtk");

    tap("#onStrengthPress@1");
    tap("SamuriStrengthAlert ItemCard[1] #m_Photo");
    EXPECT_EQ(findAll("SamuriStrengthAlert #m_SelectedSpr").size(), 1u);
    EXPECT_EQ(textOf("#m_stoneDesc"), text("item_desc_3012"));
    tap("#onUseProps");
    EXPECT_FALSE(isShown("SamuriStrengthAlert"));
    EXPECT_EQ(shown().getGAtk(), growth + 3);
    EXPECT_NE(textOf("#m_SamuriAtk"), attack);

    for (int stone = 0; stone < 2; ++stone) {
        tap("#onStrengthPress@1");
        tap("#onUseProps");
    }
    EXPECT_EQ(shown().getGAtk(), growth + 7);
    EXPECT_FALSE(find<ControlButton>("#onStrengthPress@1")->isEnabled());
    EXPECT_TRUE(find<ControlButton>("#onStrengthPress@2")->isEnabled());
    expectKept();
}

TEST_F(Strengthening, ThePopupIsModalAndOutlastsARefusal) {
    open(LAYER_ID_SAMURI_STRENGTH);
    tap("#onStrengthPress@4");
    tap("#m_filterBtn");
    EXPECT_FALSE(isShown("SamuriOrder"));
    traffic.spoil("samurai.forge", refuse(40101));
    tap("#onUseProps");
    EXPECT_EQ(alertText(), text("error_40101"));
    tap("NUIAlert NUIControlButton");
    tap("SamuriStrengthAlert #onCloseMe");
    EXPECT_FALSE(isShown("SamuriStrengthAlert"));
    expectInStep();
}

class Equipping : public GeneralsScreen {
protected:
    void openPanelOf(int sid) {
        open(LAYER_ID_SAMURILIST);
        choose(sid);
        tap("#m_EquipIcon");
    }

    void putOn(int itemId) {
        tap("UIEquipListItem@" + stackOf(itemId));
        tap("#m_EquipUpBtn");
        frame();
    }

    // The items of the rows that show such a node.
    std::vector<int> itemsWith(const std::string& selector) const {
        std::vector<int> ids;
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
    const int intelligence = shown().getIntel();

    putOn(5005);
    EXPECT_THAT(itemsWith("#m_EquipUpState"), ElementsAre(5008, 5005));
    EXPECT_EQ(textOf("#m_SamuriGuile"), "INT:" + std::to_string(intelligence + 110));

    putOn(5004);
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

TEST_F(Equipping, NeitherNothingNorAnothersItemIsPutOn) {
    openPanelOf(402);
    tap("#m_EquipUpBtn");
    EXPECT_THAT(traffic.calls("samurai.samurai_equip"), IsEmpty());
    putOn(5008);
    EXPECT_EQ(alertText(), text("error_40102"));
    tap("NUIAlert NUIControlButton");

    putOn(5005);
    putOn(5008);
    EXPECT_THAT(traffic.calls("samurai.samurai_unload"), IsEmpty());
    expectInStep();
}

TEST_F(Equipping, ThePickThatTheButtonWouldPutOnStaysOnShow) {
    openPanelOf(402);
    tap("UIEquipListItem@" + stackOf(5005));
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
    traffic.spoil("samurai.samurai_equip", refuse(10005));
    putOn(5005);
    EXPECT_THAT(itemsWith("#m_EquipUpState"), IsEmpty());
    EXPECT_TRUE(isShown("#m_equipHint"));
    expectInStep();
}

}  // namespace
}  // namespace tarvo
