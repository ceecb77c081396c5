/*
 * Sets out without stamina and checks how the first step is still walked: with an owned item after
 * a question, with auto feed unasked, or with one bought on the spot. All three end in the same
 * check.
 */
#include "tests/scenarios/walk/Walk.h"

namespace tarvo {
namespace {

using testing::ElementsAre;

class OutOfStamina : public Walk {
protected:
    void SetUp() override {
        Walk::SetUp();
        editPlayer([](JsonValue& player) {
            player["user"]["sp"] = 0;
            player["user"]["last_sp_regrow_time"] = drive::kStartTime;
        });
    }

    void expectFirstStepWalked() {
        until("#m_stepNum" + showing("1/6"));
        // Step 1 is sent twice: the first request fails for want of stamina, the second follows
        // once it is restored.
        EXPECT_THAT(stepsSent(), ElementsAre(1, 1));
        expectInStep();
    }
};

TEST_F(OutOfStamina, AnOwnedItemIsUsedAfterAQuestion) {
    setOut({StepEvent::Nothing});
    tap("#m_autoBattle");
    march();
    // The failed march leaves the counter at 0, switches auto battle off and uses no item before
    // the question is answered.
    EXPECT_EQ(stepCounter(), "0/6");
    EXPECT_EQ(textOf("#m_autoBattleState"), text("button_off"));
    EXPECT_TRUE(traffic.calls("stage.use_sp_restore").empty());
    tap("NUIAlertView #m_okBtn");
    march();
    expectFirstStepWalked();
}

TEST_F(OutOfStamina, AutoFeedUsesItUnasked) {
    setOut({StepEvent::Nothing});
    tap("#m_autoBattle");
    tap("#m_autoFeed");
    march();
    expectFirstStepWalked();
}

TEST_F(OutOfStamina, WithoutAnItemOneIsOfferedForSale) {
    editPlayer([](JsonValue& player) {
        for (auto& [uid, general] : player["samurai"].makeObject()) general["skext"] = "0";
        player["pack"] = JsonObject{};
    });
    setOut({StepEvent::Nothing});
    // Auto feed is on, but with nothing owned to use the sale has to open all the same.
    tap("#m_autoFeed");
    march();
    tap("UIAccelerationFeed ControlButton@1001");
    gone("UIAccelerationFeed");
    march();
    expectFirstStepWalked();
}

}  // namespace
}  // namespace tarvo
