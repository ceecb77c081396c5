/*
 * Covers the two screens that use up generals: merging, which turns them into experience, and
 * evolution, which spends a copy to raise a rank. Cards are dragged between three areas: the
 * target, the material slots and the list. The tests follow a card by the plates in the slots and
 * by the state the list gives its general. Prices and gains are read before the button is tapped
 * and compared with the player's data afterwards, since the merge changes both.
 */
#include "Classes/Scenes/Samuri/DragMenu.h"
#include "Classes/Scenes/Samuri/MergeRules.h"
#include "libs/UIExt/UxDroppableMenuItemImage.h"
#include "libs/UIExt/UxMenu.h"
#include "tests/scenarios/generals/GeneralsScreen.h"

#include <fmt/core.h>

namespace tarvo {
namespace {

constexpr char kTarget[] = "#m_SamuriCardContainer";
constexpr char kSlots[] = "#m_DropContainer";
constexpr char kList[] = "#m_DropListContainer";
// The last plate in the pane lies on top of the others and is the one that can be dragged.
constexpr char kTopPlate[] = "#m_sysPane SamuriListNode[-1]";

class Merging : public GeneralsScreen {
protected:
    void put(const std::string& uid, const char* area) {
        list().scrollTo(uid);
        drag(list().getSamuriListNodeByUid(uid), area);
        wait(0.1);
    }
    void put(int sid, const char* area) { put(generalOf(sid), area); }

    // Gives the key of another general with the same sid, or an empty string when there is none.
    // generalOf() cannot do this, as it returns the first copy each time.
    std::string otherCopyOf(const std::string& uid) const {
        const JsonValue generals = data("samurai");
        for (const auto& [key, record] : generals.asObject()) {
            if (key != uid && record["sid"] == generals[uid]["sid"]) return key;
        }
        return {};
    }
    int valueOf(const std::string& uid, const char* key) const {
        return data("samurai." + uid).get(key).asInt();
    }
    std::size_t plates() const { return findAll("#m_sysPane SamuriListNode").size(); }
    SAMURI_STATE markOf(int sid) const {
        return list().getSamuriOfIndexByUid(generalOf(sid))->getOperationState();
    }
    void forgetTip(const char* key) {
        // Marks the tip as not yet seen, so the screen shows it again.
        editPlayer([key](JsonValue& player) { player["tutorial"][key] = 0; });
    }
    // Each plate's place, in steps of a fifth of the room that a plate leaves in the pane, and whether it
    // can be dragged.
    std::vector<std::pair<float, bool>> slots() const {
        const Node* pane = find("#m_sysPane");
        // In a pane 726 wide a plate leaves 500, so a step is 100 and a plate at 300 counts as
        // place 3.
        const float step = (pane->size().width - 226) / 5;
        std::vector<std::pair<float, bool>> places;
        for (const Node* plate : findAll("#m_sysPane SamuriListNode")) {
            const auto* menu = plate->findAncestor<UxMenu>();
            // Rounded to hundredths, so that whole places compare equal in spite of float error.
            places.emplace_back(std::round(menu->position().x / step * 100) / 100,
                                dragItemOf(*menu)->isEnabled());
        }
        return places;
    }
};

Ref<Samuri> general(int sid, int level, int evorank) {
    return create<Samuri>(sid, "1", JsonObject{{"level", level}, {"evorank", evorank}});
}

TEST_F(Bare, AMaterialIsWorthMoreByRarityRankAndLevel) {
    const Ref<Samuri> ofRarity3 = general(207, 1, 0);
    const Ref<Samuri> ofRarity2 = general(110, 10, 1);
    JsonValue table =
        JsonObject{{"baseexp", "10"}, {"bit", "1"}, {"rarec", "0.25"}, {"evoc", "0.5"}, {"lowestexp", "5"}};
    EXPECT_EQ(caculateExp(table, *ofRarity3, *ofRarity2), 75);
    table["lowestexp"] = "80";
    // The worth of 75 is below the new minimum, which takes its place.
    EXPECT_EQ(caculateExp(table, *ofRarity3, *ofRarity2), 80);
    // A fixed value listed for sid 110 goes before the calculation and even before the minimum of
    // 80. Of two entries for the same sid the last one counts.
    table["base"] =
        JsonArray{JsonObject{{"id", "110"}, {"exp", "9"}}, JsonObject{{"id", "110"}, {"exp", "7"}}};
    EXPECT_EQ(caculateExp(table, *ofRarity3, *ofRarity2), 7);
    EXPECT_EQ(getEvoUseCoin(*general(207, 1, 1)), 9000);
}

TEST_F(Merging, AMergeGivesAndCostsWhatWasPreviewed) {
    open(LAYER_ID_SAMURISYN);
    const std::string uid = generalOf(402);
    // Taken before the merge, as the checks below need the old values.
    const int exp = valueOf(uid, "exp"), attack = valueOf(uid, "atk"), coins = data("user.coin").asInt();
    put(402, kTarget);
    for (const int sid : {110, 211, 301, 504}) put(sid, kSlots);
    const int previewed = std::stoi(textOf("#m_SamuriSysCoin"));
    EXPECT_EQ(textOf("#m_SamuriSysExp"), fmt::format("{} {}", text("hint_combonumber"), previewed));

    tap("#m_FuncBtn");
    // A single number is both the experience gained and the coins paid.
    EXPECT_EQ(valueOf(uid, "exp"), exp + previewed);
    EXPECT_EQ(data("user.coin"), coins - previewed);
    EXPECT_EQ(textOf("UISamuriUpgrade #m_atk"),
              fmt::format("{}:{}->{}", text("status_atk"), attack, valueOf(uid, "atk")));
    // The popup is open, so this tap closes it. It must not reach the button as well, or new
    // plates would fill the slots.
    tap("#m_mixFastBtn");
    EXPECT_FALSE(isShown("UISamuriUpgrade"));
    EXPECT_EQ(plates(), 0u);
    // Four of the 20 generals were used up.
    EXPECT_EQ(textOf("#m_SamuriCount"), "16/60");
    EXPECT_EQ(markOf(402), SAMURI_STATE_MIXED);
    expectKept();
}

TEST_F(Merging, AFailedMergeKeepsTheMaterialsAndASmallOneShowsNoPopup) {
    open(LAYER_ID_SAMURISYN);
    put(201, kTarget);
    put(502, kSlots);
    traffic.spoil("samurai.merge", refuse(11001));
    tap("#m_FuncBtn");
    expectAlert("error_11001");
    EXPECT_EQ(plates(), 1u);
    // The refusal covered one call. The material is still in its slot, so the same tap now goes
    // through.
    tap("#m_FuncBtn");
    EXPECT_EQ(plates(), 0u);
    EXPECT_FALSE(isShown("UISamuriUpgrade"));
    expectInStep();
}

TEST_F(Merging, OnlyGeneralsWhoCanBeSparedBecomeMaterial) {
    editPlayer([chief = generalOf(212)](JsonValue& player) { player["user"]["embattle_icon"] = chief; });
    open(LAYER_ID_SAMURISYN);
    put(402, kTarget);
    // Each is held back for a reason of his own: 401 is locked, 204 serves in team 1, 402 is the
    // target and 212 is the portrait set above.
    for (const int sid : {401, 204, 402, 212}) put(sid, kSlots);
    expectAlert("error_40007");
    EXPECT_EQ(plates(), 0u);
    tap("#m_FuncBtn");
    expectAlert("error_40016");
    // With no material in the slots the merge is refused before anything is sent.
    EXPECT_TRUE(traffic.calls("samurai.merge").empty());
}

TEST_F(Merging, CardsMoveBetweenAllThreeAreasAndTheTargetIsRemembered) {
    open(LAYER_ID_SAMURISYN);
    put(402, kTarget);
    put(502, kSlots);
    // The target becomes material itself, so the target area is left without a card.
    drag("#m_samuriTargetPane SamuriCard", kSlots);
    EXPECT_EQ(plates(), 2u);
    EXPECT_FALSE(isShown("SamuriCard"));
    // 402 came last and lies on top, so he goes back to being the target; the next drag then takes
    // 502.
    drag(kTopPlate, kTarget);
    drag(kTopPlate, kList);
    wait(0.1);
    EXPECT_EQ(plates(), 0u);
    EXPECT_EQ(markOf(502), SAMURI_STATE_FREE);
    EXPECT_EQ(markOf(402), SAMURI_STATE_MIXED);

    open(LAYER_ID_MAIN);
    open(LAYER_ID_SAMURISYN);
    EXPECT_EQ(textOf("UISamuriSyn SamuriCard #m_SamuriName"), text("wj_name_402"));
}

TEST_F(Merging, FastMixAsksUntilToldNotToAndTakesOnlyCommonGenerals) {
    forgetTip("tutorial_samuriMixTip");
    open(LAYER_ID_SAMURISYN);
    put(402, kTarget);
    tap("#m_mixFastBtn");
    tap("#m_selectBtn");
    // Cancelling drops the mark in the box too, so the question has to come up again for the next
    // three taps.
    tap("#m_cancelBtn");
    EXPECT_EQ(plates(), 0u);
    tap("#m_mixFastBtn");
    tap("#m_selectBtn");
    tap("#m_okBtn");
    using Slots = std::vector<std::pair<float, bool>>;
    EXPECT_EQ(slots(),
              (Slots{{0, false}, {1, false}, {2, false}, {3, false}, {4, false}, {5, false}, {5, true}}));
    drag(kTopPlate, kList);
    EXPECT_EQ(slots().back(), (std::pair<float, bool>{5, true}));
    // Fills the gap without asking, which is why seven materials are sent.
    tap("#m_mixFastBtn");
    EXPECT_FALSE(isShown("UISamuriMixTip"));

    tap("#m_FuncBtn");
    EXPECT_EQ(traffic.calls("samurai.merge").at(0).asArray().at(2).size(), 7u);
    expectKept();
}

TEST_F(Merging, EvolutionListsCopiesAndRaisesTheRankForItsPrice) {
    forgetTip("tutorial_samuriEvo");
    open(LAYER_ID_SAMURI_EVO);
    tap("UISamuriTip #m_confirmBtn");
    tap("#m_FuncBtn");
    expectAlert("error_40021");
    const std::string uid = generalOf(501);
    const int coins = data("user.coin").asInt();
    put(502, kSlots);
    put(uid, kTarget);
    // With a target set the list narrows to the copies of 501, the target himself included.
    EXPECT_EQ(list().getSamuriUIDSource().size(), 2u);
    tap("#m_FuncBtn");
    // 502 was dropped before there was a target and has not become material.
    expectAlert("error_40022");

    put(otherCopyOf(uid), kSlots);
    EXPECT_EQ(textOf("#m_SamuriSysCoin"), "1000");
    tap("#m_FuncBtn");
    EXPECT_EQ(valueOf(uid, "evorank"), 1);
    EXPECT_EQ(data("user.coin"), coins - 1000);
    drag("#m_samuriTargetPane SamuriCard", kList);
    // Without a target the list is whole again, less the copy that was spent: 20 - 1.
    EXPECT_EQ(list().getSamuriUIDSource().size(), 19u);
    expectKept();
    open(LAYER_ID_SAMURI_EVO);
    // The tip was confirmed before the restart in expectKept(), so it has to stay away.
    EXPECT_FALSE(isShown("UISamuriTip"));
}

}  // namespace
}  // namespace tarvo
