/*
 * Drives the friend list, the request list and the invitation code screen against the test server,
 * and checks labels, badges and player data after each action. The friend tests open a screen,
 * give its lists half a second to arrive, act on a row and read the names again. The invitation
 * tests type codes into a field and look at which one the screen keeps.
 */
#include "Classes/Model/ItemCard.h"
#include "server/core/Call.h"
#include "server/rules/Rivals.h"
#include "tests/support/Scenario.h"

namespace tarvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FriendScreen : public Veteran {
protected:
    void openAndLoad(LAYER_ID id) {
        open(id);
        wait(0.5);
    }

    // A row's action is answered, and then the lists are fetched again.
    void tapAndReload(const char* selector) {
        tap(selector);
        wait(0.5);
    }

    void search(const std::string& name) {
        tap("UIFriendList UxNativeTextField");
        type(name);
        tap("#onSearchFriend");
    }

    void closeAlert() { tap("NUIAlert ControlButton"); }

    // Gives the names in the order of the rows, which the tests rely on when they use front() or
    // an index.
    std::vector<std::string> names() const {
        std::vector<std::string> shown;
        for (Node* label : findAll("FriendListNode #m_FriendName")) shown.push_back(textOf(label));
        return shown;
    }

    // Empty while the button has no badge.
    std::string badge(LAYER_ID id) const {
        const auto labels = findAll("MainBottom ControlButton@" + std::to_string(id) + " @100 Label");
        return labels.empty() ? "" : textOf(labels.front());
    }
};

TEST_F(FriendScreen, AGreetingEarnsFriendshipAndIsReturned) {
    const int points = data("user.fp").asInt();
    openAndLoad(LAYER_ID_FRIENDLIST);
    EXPECT_EQ(textOf("#m_FriendNum"), "4/20");
    EXPECT_EQ(badge(LAYER_ID_FRIENDLIST), "4");
    EXPECT_EQ(badge(LAYER_ID_FRIEND_APPLY_LIST), "1");

    tap("FriendListNode #onSayHello");
    // The index pins the row that was greeted; without it the selector would also match the
    // buttons of the friends not yet greeted.
    EXPECT_FALSE(isShown("FriendListNode[0] #onSayHello"));
    EXPECT_EQ(badge(LAYER_ID_FRIENDLIST), "3");
    EXPECT_EQ(data("user.fp"), points + 10);

    openAndLoad(LAYER_ID_FRIEND_APPLY_LIST);
    EXPECT_EQ(textOf("#m_FriendRecentListPane Label@1"), "LotusBlade");
    EXPECT_EQ(badge(LAYER_ID_FRIENDLIST), "");
    expectInStep();
}

TEST_F(FriendScreen, ARefusedGreetingLeavesRowAndBadge) {
    openAndLoad(LAYER_ID_FRIENDLIST);
    // Must be set before the tap, so that the refusal meets this greeting.
    traffic.spoil("friend.hello", refuse(35008));
    tap("FriendListNode #onSayHello");
    EXPECT_EQ(alertText(), text("error_35008"));
    EXPECT_TRUE(isShown("FriendListNode[0] #onSayHello"));
    EXPECT_EQ(badge(LAYER_ID_FRIENDLIST), "4");
}

TEST_F(FriendScreen, AnAcceptedRequestBecomesAFriendWhoCanBeRemoved) {
    openAndLoad(LAYER_ID_FRIEND_APPLY_LIST);
    const std::string asker = textOf("FriendListNode #m_FriendName");
    EXPECT_EQ(textOf("FriendListNode #m_loginTime"), text("friend_waitforaccept"));
    tapAndReload("#onConcirmRequestFrom");
    EXPECT_THAT(names(), IsEmpty());
    EXPECT_TRUE(isShown(showing(text("friend_no_requests"))));

    openAndLoad(LAYER_ID_FRIENDLIST);
    EXPECT_THAT(names(), testing::Contains(asker));
    // Read before the removal, since afterwards another friend heads the list.
    const std::string first = names().front();
    tapAndReload("FriendListNode #onCancel");
    EXPECT_THAT(names(), testing::Not(testing::Contains(first)));
    // Four friends, one accepted and one removed, make four again.
    EXPECT_EQ(textOf("#m_FriendNum"), "4/20");
    expectInStep();
}

TEST_F(FriendScreen, ARequestIsListedUntilItIsWithdrawnOrAnswered) {
    openAndLoad(LAYER_ID_FRIEND_APPLY_LIST);
    // Clears the incoming request first, so that the names listed below are only those of players
    // asked here.
    tapAndReload("#onCancelRequestFrom");
    search("Nobody");
    EXPECT_EQ(alertText(), text("error_10003"));
    closeAlert();

    for (const char* name : {"TeaPicker", "PaperKite"}) {
        search(name);
        EXPECT_EQ(alertText(), text("hint_friend_accepted"));
        closeAlert();
    }
    EXPECT_THAT(names(), ElementsAre("TeaPicker", "PaperKite"));
    // Index 1 is PaperKite, the second one asked, so TeaPicker must be the one that stays.
    tapAndReload("FriendListNode[1] #onCancelRequestTo");
    EXPECT_THAT(names(), ElementsAre("TeaPicker"));

    // Within this minute TeaPicker's answer arrives, and the request turns into a friend at the
    // top of the list.
    skip(60);
    openAndLoad(LAYER_ID_FRIENDLIST);
    EXPECT_EQ(names().front(), "TeaPicker");
    expectInStep();
}

class InviteScreen : public Veteran {
protected:
    void enterCode(const std::string& code) {
        tap("UIRecommend UxNativeTextField");
        type(code);
        tap("#onCirform");
    }
};

TEST_F(InviteScreen, AnotherPlayersCodeIsTakenAndRemembered) {
    // Filled in by the callback, which takes the code of another player on the server; a code
    // typed at random would belong to nobody.
    std::string code;
    server().actAs(uid(),
                   [&code](server::Call& call) { code = rivalNear(call.player).text("recommend_code"); });
    open(LAYER_ID_RECOMMEND);
    EXPECT_EQ(find<ItemCard>("#m_rewardPane ItemCard@4")->getItemIID(), "1002");

    // The player's own code is refused, and the label must still say that none was entered.
    enterCode(textOf("#m_myRecommend"));
    EXPECT_EQ(alertText(), text("error_35103"));
    EXPECT_EQ(textOf("#m_friendRecommend"), text("recommend_none"));
    tap("NUIAlert ControlButton");

    enterCode(code);
    EXPECT_EQ(textOf("#m_friendRecommend"), code);
    // Going to another screen and back shows that the code is kept beyond the moment it was typed.
    open(LAYER_ID_FRIENDLIST);
    open(LAYER_ID_RECOMMEND);
    EXPECT_EQ(textOf("#m_friendRecommend"), code);
    expectInStep();
}

}  // namespace
}  // namespace tarvo
