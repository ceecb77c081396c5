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

}  // namespace
}  // namespace tarvo
