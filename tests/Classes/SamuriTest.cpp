/*
 * Checks how a Samuri draws on the static tables and the player's record. An owned one is looked
 * up by its uid and reads its values from userData, while one made from a sid alone falls back to
 * the base values of its table row. It keeps a snapshot, so later changes to the record are seen
 * after refresh. States set on an object belong to that object and are not written back.
 */
#include "Classes/Model/Samuri.h"

#include "tests/Classes/DataFixture.h"

namespace tarvo {
namespace {

class General : public DataFixture {
protected:
    General() {
        // The first row matters beyond its own id: it is what an unknown uid ends up with.
        data().wjbase = table(R"([{"id":"101","name":"Cao Cao"},
            {"id":"201","name":"Guan Yu","aftername":"Yunchang","solidertype":"2","expadd":"1.5",
             "atk_base":"40","def_base":"30","int_base":"20","hp_base":"300","int_grow":"3"}])");
        data().wjexp =
            table(R"([{"id":"1","needexp":"7"}, {"id":"2","needexp":"100"}, {"id":"3","needexp":"300"}])");
        data().skillbase = table(R"([{"id":"1","name":"Charge"}, {"id":"2","name":"Crescent"}])");
        data().userData = parsed(R"({"samurai":{"7":{"sid":201,"level":2,"max_level":3,"atk":55,"gint":4,
                                                      "sk1":"2","sk2":"0","islock":1}}})");
    }
};

TEST_F(General, AnOwnedOneReadsItsRecordAndAnyOtherItsRow) {
    const Samuri* owned = Samuri::createWithUUid("7");
    EXPECT_EQ(owned->getSamuriName(), "Guan Yu");
    EXPECT_EQ(owned->getAtkDesc(), "status_atk:55");
    EXPECT_EQ(owned->getGIntel(), 4);
    EXPECT_EQ(owned->getSoldierTypeDesc(), "status_stype:stype_2");
    EXPECT_EQ(owned->getAfterNameDesc(), "status_aftername Yunchang");

    const Samuri* stranger = Samuri::createWithSid("201");
    EXPECT_EQ(stranger->getLv(), 0);
    EXPECT_EQ((std::array{stranger->getAtk(), stranger->getDef(), stranger->getIntel(), stranger->getHP(),
                          stranger->getGIntel()}),
              (std::array{40, 30, 20, 300, 3}));
}

TEST_F(General, ZeroIsNobodyAndAnUnknownUidChangesNoData) {
    const JsonValue before = data().userData;
    EXPECT_EQ(Samuri::createWithUUid("0"), nullptr);
    EXPECT_EQ(Samuri::createWithSid("0"), nullptr);
    EXPECT_EQ(Samuri::createWithUUid("99")->getSamuriName(), "Cao Cao");
    EXPECT_EQ(data().userData, before);
}

// The 300 still belongs to level 2, since the changed record is not read before the refresh. At
// level 1 the next row's 100 times the expadd of 1.5 gives 150. At the maximum level the answer is
// 1, not 0.
TEST_F(General, NeededExperienceIsScaledAndSeenOnlyAfterARefresh) {
    Samuri* general = Samuri::createWithUUid("7");
    data().userData["samurai"]["7"]["level"] = 1;
    EXPECT_EQ(general->getNeededExpToNextLevel(), 300);
    general->refresh();
    EXPECT_EQ(general->getNeededExpToNextLevel(), 150);
    general->refresh(parsed(R"({"1":{},"7":{"level":3,"max_level":3}})"));
    EXPECT_EQ(general->getNeededExpToNextLevel(), 1);
}

TEST_F(General, BeingPickedOutranksTheFormationWhichOutranksTheLock) {
    Samuri* general = Samuri::createWithUUid("7");
    EXPECT_EQ(general->getSamuriStateStr(), "wj_status_locked");
    general->setState(SAMURI_STATE_FORMATION);
    EXPECT_EQ(general->getSamuriStateStr(), "wj_status_inform");
    general->setOperationState(SAMURI_STATE_MIXED);
    EXPECT_EQ(general->getSamuriStateStr(), "wj_status_mixed");
    // A second object for the same uid starts free, so neither state was stored in the shared
    // record.
    EXPECT_EQ(Samuri::createWithUUid("7")->getState(), SAMURI_STATE_FREE);
}

TEST_F(General, KeepsItsSkillsBeyondTheFrame) {
    const Ref<Samuri> general = Samuri::createWithUUid("7");
    // The weak reference does not keep the skill alive, so after the frame's holds are released it
    // is the general that must own it.
    const Weak<Skill> skill = general->getSkill1();
    Object::releaseFrameHolds();
    ASSERT_EQ(general->getSkill1(), skill.get());
    EXPECT_EQ(skill->getSkillName(), "Crescent");
    // The record has "0" in sk2, which means no skill.
    EXPECT_EQ(general->getSkill2(), nullptr);
}

}  // namespace
}  // namespace tarvo
