// A new player who does what the guide asks, by touch and only where its spotlight allows.
#pragma once

#include "Classes/Constants/TutorialStep.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Model/Samuri.h"
#include "Classes/Scenes/Samuri/SamuriListNode.h"
#include "Classes/Scenes/tutorial/TutorialForceLayer.h"
#include "engine/scene/Stage.h"
#include "tests/support/Scenario.h"

namespace tarvo {

// Each move looks at what is on screen and does one thing about it, so a test names only the point
// to reach and can take over from there.
class Pupil : public NewPlayer {
protected:
    static constexpr Point kAnywhere{480, 400};
    // Touch points on the map, indexed by area - 1.
    static constexpr Point kKingdoms[] = {{560, 500}, {356, 216}, {614, 208}};
    static constexpr int kMostMoves = 200;

    // None while the guide is hidden.
    int step() const {
        return isShown("TutorialGuide") ? GameManager::sharedGameManager().getTutorialStep()
                                        : TutorialStep::None;
    }

    Rect spotlight() const { return find<TutorialForceLayer>("TutorialForceLayer")->shape(); }

    // The goal is checked before each move, so nothing is touched if it already holds. Half a
    // second passes after each move, which gives up after 200 moves, or 100 seconds of waiting.
    void followUntil(const std::function<bool()>& reached) {
        for (int moves = 0; !reached(); ++moves) {
            if (moves == kMostMoves || (!answersAlerts && !alertText().empty()))
                fail("the pupil is stuck at step " + std::to_string(step()));
            move();
            wait(0.5);
            // A step that lasts several moves is noted once, and moments with the guide hidden are
            // left out.
            if (step() != TutorialStep::None && (seen.empty() || seen.back() != step()))
                seen.push_back(step());
        }
    }

    void followTo(int wanted) {
        followUntil([&] { return step() == wanted; });
    }

    void followToPopup(const char* selector) {
        followUntil([&] { return isShown(selector); });
    }

    // Of those in view, the last who is neither in the team nor the double of its leader.
    Node* freeGeneralInSpotlight() {
        const std::string leader = data("user.embattle_icon").asString();
        Node* chosen = nullptr;
        for (SamuriListNode* cell : findAll<SamuriListNode>("SamuriList SamuriListNode")) {
            // Comparing sid rules out the leader as well as any other general with the leader's
            // sid.
            const JsonValue sid = data("samurai." + cell->getSamuri()->getUID() + ".sid");
            if (sid != data("samurai." + leader + ".sid") &&
                spotlight().contains(cell->boundsInWorld().center()))
                chosen = cell;
        }
        if (!chosen) fail("no free general is in the spotlight");
        return chosen;
    }

    void dragFreeGeneral(const char* place) {
        EXPECT_TRUE(spotlight().contains(find(place)->boundsInWorld().center()));
        drag(freeGeneralInSpotlight(), place);
    }

    // The kingdom to choose, from 1 to 3; set it before the map opens.
    int area = 1;
    // Else an alert fails the test.
    bool answersAlerts = false;
    // The steps in the order they were met, without repeats in a row.
    std::vector<int> seen;

private:
    // The order of the checks matters: an alert is answered before anything else, and the guide's
    // spotlight goes before ordinary buttons. If nothing fits, the move does nothing and
    // followUntil() tries again.
    void move() {
        if (!alertText().empty()) return tap("NUIAlert ControlButton");
        if (!isShown("MainScene") && !isShown("GameScene")) return enter();
        if (Stage::shared().isFading()) return;
        if (step() == TutorialStep::MergeDrag) return dragFreeGeneral("#m_DropContainer");
        if (step() == TutorialStep::FormationDrag) return dragFreeGeneral("#m_formationNode @1");
        if (step() != TutorialStep::None) return tap(spotlight().empty() ? kAnywhere : spotlight().center());
        // Does not return, so the name is confirmed with #m_BtnOK in the same move.
        if (isShown("HudNameEntry")) type("Pupil");
        if (isShown("HUDArea") && !isShown("HUDAreaSamuri")) return tap(kKingdoms[area - 1]);
        if (isShown("UILevelList") && data("stage.1001.status") == 1) return tap("MainBottom @100");
        for (const char* button : {"#m_BtnOK", "#m_ConfirmBtn", "UISamuriUpgrade", "GameTreasure #m_OkBtn",
                                   "GameFriend ControlButton", "#m_btnExplore"}) {
            if (isShown(button)) return tap(button);
        }
    }
};

}  // namespace tarvo
