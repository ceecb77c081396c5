// The veteran at the hub, with the steps that arena, boss and tower fights share.
#pragma once

#include "engine/scene/Stage.h"
#include "server/LocalServer.h"
#include "server/core/Call.h"
#include "tests/support/Scenario.h"

namespace tarvo {

class Modes : public Veteran {
protected:
    static constexpr char kMainButton[] = "UIGamePlay #m_btnExplore";

    // Changes the server's player under the veteran's uid; the cases do so before they open the
    // screen concerned.
    void arrange(const std::function<void(server::Player&)>& change) {
        server().actAs(uid(), [&](server::Call& call) { change(call.player); });
    }

    void visit(LAYER_ID screen) {
        open(screen);
        wait(1);
    }

    // Takes every drop on the way.
    void playUntil(const std::string& selector) {
        // One tap may not be enough, as another drop can follow, so the selector is checked again
        // after each.
        while (!isShown(selector)) {
            runUntil([&] { return isShown(selector) || isShown("GameTreasure"); }, selector);
            if (isShown("GameTreasure")) tap("#m_OkBtn");
        }
    }

    void pressMainButton() {
        playUntil(kMainButton);
        // The effects must have gone before the tap.
        gone("NUIEffectsView");
        tap(kMainButton);
    }

    void returnTo(const std::string& screen) {
        playUntil(screen);
        // The screen can be shown while the stage still fades. The defeat's panel is closed only
        // if there is one, so this serves wins and losses alike.
        runUntil([] { return !Stage::shared().isFading(); });
        wait(1);
        if (isShown("UILoseBattle")) tap("UILoseBattle #endBattle");
    }

    void withdrawTo(const std::string& screen) {
        playUntil(kMainButton);
        tap("#m_ExitBattleBtn");
        returnTo(screen);
    }
};

}  // namespace tarvo
