// The reward box while gifts arrive behind it: its rows show what a claim takes, and stay where they were.
#include <fmt/core.h>

#include "Classes/Manager/HttpNetworkManager.h"
#include "engine/core/Values.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/TableView.h"
#include "server/LocalServer.h"
#include "server/core/Call.h"
#include "server/rules/Goods.h"
#include "tests/support/Scenario.h"

namespace tarvo {
namespace {

constexpr int kBun = 1001;
constexpr int kSapphire = 3032;
constexpr int kRowHeight = 86;
// Above the keys that the server makes, from 100000 up, so that what arrives comes before them.
constexpr int kFirstKey = 500'000;

class RewardBox : public VeteranAtTitle {
protected:
    // Buns and sapphires by turns, one of each an entry.
    void openWithBox(int entries) {
        editPlayer([entries](JsonValue& player) {
            JsonObject box;
            for (int i = 0; i < entries; ++i) {
                box[std::to_string(kFirstKey + i)] =
                    JsonObject{{"iid", i % 2 ? kSapphire : kBun}, {"num", 1}};
            }
            player["tmppack"] = box;
        });
        enter();
        tap("#m_rewardBoxBtn");
    }

    // As a gift from elsewhere, which the game hears of with its next reply.
    void giveBehindTheBox(int iid, int count, int times = 1) {
        server().actAs(uid(), [&](server::Call& call) {
            for (int i = 0; i < times; ++i) server::sendUnaskedToRewardBox(call.player, {iid, count});
        });
    }

    std::vector<ControlButton*> claimButtons() const {
        return findAll<ControlButton>("#m_RewardListPane ControlButton");
    }

    // The keys of the rows wholly in view, from the top.
    std::vector<std::string> keysInView() const {
        const Rect view = find("#m_RewardListPane")->boundsInWorld();
        std::vector<std::string> keys;
        for (ControlButton* button : claimButtons()) {
            const Rect row = button->parent()->boundsInWorld();
            if (row.minY() >= view.minY() && row.maxY() <= view.maxY()) keys.push_back(keyOf(button));
        }
        return keys;
    }

    ControlButton* claimOf(const std::string& key) const {
        for (ControlButton* button : claimButtons()) {
            if (keyOf(button) == key) return button;
        }
        fail("no row in view shows " + key);
    }

    std::string countOn(const std::string& key) const {
        return textOf(claimOf(key)->parent()->childByTag(3));
    }

    int held(int iid) const {
        int count = 0;
        const JsonValue pack = data("pack");
        for (const auto& [key, stack] : pack.asObject()) {
            if (stack["iid"].asInt() == iid) count += stack["num"].asInt();
        }
        return count;
    }

    static std::string keyOf(const ControlButton* button) { return tarvo::textOf(button->userObject()); }
};

// Below the reserve each gift makes an entry, whose key the server makes and which sorts above the others.
TEST_F(RewardBox, EntriesArrivingAboveMoveNoRowThatThePlayerIsLookingAt) {
    openWithBox(60);
    auto* table = find<TableView>("#m_RewardListPane TableView");
    table->setContentOffset({0, table->minOffset().y + 20 * kRowHeight});
    frame();
    const std::vector<std::string> before = keysInView();
    ASSERT_GE(before.size(), 3u);
    ASSERT_EQ(before.front(), std::to_string(kFirstKey + 20));
    giveBehindTheBox(kBun, 1, 3);

    tap(claimOf(before[1]));
    EXPECT_EQ(data("tmppack").size(), 62u);
    const std::vector<std::string> after = keysInView();
    ASSERT_GE(after.size(), 2u);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], before[2]);

    // Claiming the top row brings up the one below it, and the list's end stays where it was.
    tap(claimOf(after[0]));
    EXPECT_EQ(keysInView().front(), after[1]);
    table->setContentOffset(table->maxOffset());
    frame();
    EXPECT_EQ(keysInView().back(), std::to_string(kFirstKey + 59));
    expectInStep();
}

// Past the reserve of 8,000 entries a gift of buns joins the first entry of buns that waits. As a menu screen
// the box stays up beside the hub's own calls, whose replies bring it as well as a claim's.
TEST_F(RewardBox, ARowShowsWhatItsClaimTakesOnceAGiftHasJoinedItsEntry) {
    openWithBox(8'000);
    const std::string buns = std::to_string(kFirstKey);
    ASSERT_EQ(countOn(buns), "1");
    giveBehindTheBox(kBun, 3);
    HttpNetworkManager::requestTaskList({});
    frame();
    EXPECT_EQ(countOn(buns), "4");

    giveBehindTheBox(kBun, 2);
    tap(claimOf(std::to_string(kFirstKey + 1)));
    EXPECT_EQ(countOn(buns), "6");
    const int before = held(kBun);
    tap(claimOf(buns));
    EXPECT_EQ(held(kBun), before + 6);
    expectInStep();
}

}  // namespace
}  // namespace tarvo
