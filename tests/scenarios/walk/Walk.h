// The veteran on the road of stage 1006, whose six steps meet what a test lays out for them.
#pragma once

#include <vector>

#include "engine/scene/Stage.h"
#include "server/LocalServer.h"
#include "server/battle/Road.h"
#include "server/core/Call.h"
#include "tests/support/Scenario.h"

namespace tarvo {

using server::StepEvent;

class Walk : public VeteranAtTitle {
protected:
    static constexpr char kMainButton[] = "UIGamePlay #m_btnExplore";

    void setOut(const std::vector<StepEvent>& events = {}) {
        enter();
        // The events go onto the server's player after entering and before the stage starts, so
        // that they are in place for the first step.
        server().actAs(uid(), [&](server::Call& call) { server::stackEvents(call.player, events); });
        open(LAYER_ID_LEVELLIST);
        startStage();
    }

    void startStage() {
        tap("#m_StartBattleBtn");
        until(kMainButton);
    }

    // With step at 5 the counter opens at "5/6" and the next march sends step 6. Call it before
    // setOut().
    void startBeforeLastStep() {
        editPlayer([](JsonValue& player) { player["stage"]["1006"]["step"] = 5; });
    }

    // Takes every drop on the way, until the main button offers that order.
    void untilOffered(std::string_view titleKey) {
        const std::string button = std::string(kMainButton) + " " + showing(text(titleKey));
        while (!isShown(button)) {
            // A found treasure covers the road until it is confirmed, so waiting for the button
            // alone could hang.
            runUntil([&] { return isShown(button) || isShown("GameTreasure"); }, button);
            if (isShown("GameTreasure")) tap("#m_OkBtn");
        }
    }

    // Returns right after the tap; what the step brings is for the caller to wait for.
    void march() {
        untilOffered("battle_go");
        tap(kMainButton);
    }

    void fight() {
        untilOffered("battle_start");
        // A tap while the opening effect still plays could be lost.
        gone("NUIEffectsView");
        tap(kMainButton);
    }

    void untilHub() {
        until("UILevelList");
        // The hub is there before the fade has ended, so its presence alone is not enough.
        runUntil([] { return !Stage::shared().isFading(); });
    }

    void takeAward() {
        until("GameTreasure " + showing(text("battle_getbouns")));
        tap("#m_OkBtn");
        untilHub();
    }

    std::string stepCounter() const { return textOf("#m_stepNum"); }

    // Lists the step number of each request in the order sent, refused ones included, so a step
    // sent twice appears twice.
    std::vector<int> stepsSent() const {
        std::vector<int> steps;
        for (const JsonValue& call : traffic.calls("stage.move")) steps.push_back(call[2].parseInt());
        return steps;
    }
};

}  // namespace tarvo
