// The widget kit as the player meets it in the game: a list under the finger and a text field in Chinese.
// The drag menu and the carousel are played in the formation editor's and the home screen's tests.
#include <cmath>

#include "libs/UIExt/UxNativeTextField.h"
#include "libs/UIExt/UxVList.h"
#include "tests/support/Scenario.h"

namespace tarvo {
namespace {

constexpr float kFriendRowGap = 4;  // the list's padding

class Kit : public Veteran {
protected:
    // The friend list with the veteran's friends four times over, so that it scrolls by more than a row.
    UxVList& longFriendList() {
        traffic.spoil("friend.get_friends_info", editResponse([](JsonValue& response) {
                          JsonValue& friends = response["data"]["friends_info"];
                          const JsonArray once = friends.asArray();
                          for (int copy = 1; copy < 4; ++copy) {
                              for (const JsonValue& each : once) friends.append(each);
                          }
                      }));
        open(LAYER_ID_FRIENDLIST);
        wait(0.5);
        return *find<UxVList>("#m_FriendListPane");
    }

    static float paneY(const UxVList& list) { return list.getContentPane()->position().y; }

    // Whether a row's top stands one gap below the list's top.
    static bool settledOnARow(const UxVList& list) {
        const float top = list.boundsInWorld().maxY() - kFriendRowGap;
        for (const Node* row : list.getContentPane()->children()) {
            if (std::abs(row->boundsInWorld().maxY() - top) < 0.5f) return true;
        }
        return false;
    }
};

TEST_F(Kit, AListFollowsTheFingerStretchesAtItsEndsAndSettlesOnARow) {
    UxVList& list = longFriendList();
    const float first = list.getContentPanePosYMin();
    const float last = list.getContentPanePosYMax();
    ASSERT_GT(last - first, 600);
    // On the rows' left, clear of their buttons.
    const Point finger{list.boundsInWorld().minX() + 250, list.boundsInWorld().center().y};

    press(finger);
    moveTo(finger - Point{0, 100});
    EXPECT_NEAR(paneY(list), first - 30, 0.5) << "the rubber band gives a third of the pull beyond the start";
    release();
    wait(1);
    EXPECT_EQ(paneY(list), first);

    press(finger);
    moveTo(finger + Point{0, 130});
    EXPECT_NEAR(paneY(list), first + 130, 0.5) << "inside its limits the pane goes with the finger";
    release();
    wait(1);
    EXPECT_GT(paneY(list), first + 130) << "a release throws it on";
    EXPECT_LT(paneY(list), last);
    EXPECT_TRUE(settledOnARow(list));

    for (int flick = 0; flick < 8; ++flick) {
        drag(finger, finger + Point{0, 150});
        wait(1);
    }
    EXPECT_EQ(paneY(list), last);
}

TEST_F(Kit, ChineseIsTypedUpToTheLimitAndDeletedACharacterAtATime) {
    open(LAYER_ID_FRIENDLIST);
    tap("UIFriendList UxNativeTextField");
    const auto* field = find<UxNativeTextField>("UIFriendList UxNativeTextField");
    const auto text = [field] { return field->string(); };
    std::string sixtyTwo;
    for (int count = 0; count < 31; ++count) sixtyTwo += "曹操";

    type(sixtyTwo);
    type("刘备关羽张飞");
    EXPECT_EQ(text(), sixtyTwo) << "an insert beyond 64 characters is dropped whole";
    type("孙权");
    EXPECT_EQ(text(), sixtyTwo + "孙权");
    type("吴");
    EXPECT_EQ(text(), sixtyTwo + "孙权");

    type("\b");
    EXPECT_EQ(text(), sixtyTwo + "孙");
    type("\b\b");
    EXPECT_EQ(text(), sixtyTwo.substr(0, sixtyTwo.size() - 3));
    EXPECT_LE(field->getCursor()->boundsInWorld().maxX(), field->boundsInWorld().maxX() + 1);
}

}  // namespace
}  // namespace tarvo
