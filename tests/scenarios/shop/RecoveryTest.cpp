/*
 * Opens the stamina popup over the hub and taps the bun, which buys one and uses it at once. The
 * two steps can part: a refused use leaves the bought bun in the bag and the popup open, while a
 * success closes the popup and leaves no bun behind.
 */
#include "Classes/Components/Makers.h"
#include "Classes/Scenes/UIAccelerate/UIAccelerationFeed.h"
#include "tests/scenarios/shop/ShopScenario.h"

namespace tarvo {
namespace {

class Recovery : public ShopScenario {};

TEST_F(Recovery, AFailedUseKeepsTheBoughtItemAndThePopup) {
    const int buns = owned(1001);
    openPopup<UIAccelerationFeed>(*scene(), "menu_accelerationFeed");
    wait(1);
    // The purchase goes through and just the use is refused, so the bag must end one bun up.
    traffic.spoil("pack.use_item", refuse(10005));
    tap("UIAccelerationFeed @1001");
    until("NUIAlert");
    tap("NUIAlert NUIControlButton");
    gone("NUIAlert");
    EXPECT_EQ(owned(1001), buns + 1);
    tap("UIAccelerationFeed #closeMe");
    EXPECT_FALSE(isShown("UIAccelerationFeed"));
    expectInStep();
}

// The bun is eaten as soon as it is bought, so a bag of 5,000 stacks without buns does not stop it.
TEST_F(Recovery, ABunIsBoughtAndEatenFromAFullBag) {
    editPlayer([](JsonValue& player) {
        fillBag(player, 1001);
        // Starting from none, the 10 points at the end are all from the one bun.
        player["user"]["sp"] = 0;
    });
    const int gold = data("user.gold").asInt();
    openPopup<UIAccelerationFeed>(*scene(), "menu_accelerationFeed");
    wait(1);
    tap("UIAccelerationFeed @1001");
    gone("UIAccelerationFeed");
    EXPECT_FALSE(isShown("NUIAlert"));
    EXPECT_EQ(owned(1001), 0);
    EXPECT_EQ(data("pack").size(), 5'000u);
    EXPECT_EQ(data("user.sp").asInt(), 10);
    EXPECT_EQ(data("user.gold").asInt(), gold - 10);
    expectInStep();
}

}  // namespace
}  // namespace tarvo
