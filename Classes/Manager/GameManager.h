// The screen manager: switches scenes and menu screens, lays overlays on them and tracks the tutorial.
#pragma once

#include <string>

#include "Classes/Constants/LayerId.h"
#include "Classes/Constants/SceneId.h"
#include "Classes/Manager/ScreenRoles.h"
#include "Classes/Manager/Screens.h"
#include "Classes/Utilites/CallReply.h"
#include "engine/core/Service.h"

namespace tarvo {

class MainScene;
class SceneLoader;
class TutorialGuide;

class GameManager final : public Service<GameManager> {
public:
    static GameManager& sharedGameManager() { return shared(); }
    static void purgeGameManager() { purge(); }
    bool init() override;
    // In place of gameScreens().
    void setScreens(Screens screens) { m_screens = std::move(screens); }

    // Loads the scene's sheets over the next frames, then fades to it. A later request replaces this one.
    void runSceneWithID(SCENE_ID id, int param = kNoSceneParam);
    // The scene built last, which during a fade is already the incoming one.
    Scene* getCurrentScene() const { return m_currentScene; }
    SCENE_ID getCurrentSceneID() const { return m_currentSceneID; }
    SCENE_ID getLastSceneID() const { return m_lastSceneID; }

    // How a screen or popup goes to a menu screen: through the bottom bar, so that the bar follows.
    void turnToLayerInMainScene(LAYER_ID id);
    // The switch itself. Leaving the formation editor first saves the teams, and stays if that fails.
    void runLayerWithID(LAYER_ID id);
    Node* getCurrentLayer() const { return m_currentLayer; }
    // A new menu screen sees its own id from onEnter(), not yet while its layout is read.
    LAYER_ID getCurrentLayerID() const { return m_currentLayerID; }

    // One text and an OK button; replaces the alert on show. A text that is no key is shown as it is.
    void addAlert(std::string_view textKey, ButtonCallback onOk = {});
    // For a failure that sends the player to another scene, which would drop the alert: shows it now and
    // again on the next scene built, where it stays until OK; a scene that cannot be built leaves it for the
    // one after. A second one before then takes its place.
    void addAlertOnNextScene(std::string_view textKey);
    // OK and Cancel; boxes stack.
    void addAlertView(std::string_view textKey, ButtonCallback onOk, bool withOk = true);
    // The busy overlay is not counted: one removal takes it off.
    void addLoading();
    void removeLoading();

    // The keys are those of TutorialKey.h.
    bool istutorialEnd() const;
    bool isTutorialDoneBykey(std::string_view key) const;
    // Counts as done at once, and as not done again should the server refuse.
    void saveTutorialProgress(const std::string& key);
    // Puts the guide on the current scene, or makes it visible again, and sets `tutorialGuide`.
    void showTutorial();
    void hideTutorial();
    // Both show the guide first. The step 0 stands for the phase's first.
    void startTutorialPhase(const std::string& key, int step = 0);
    void goTutorialNextMiniStep();
    // For a step that goes on otherwise than its own words say.
    void sayInTutorial(std::string_view textKey);
    // The guide's current step; -1 while the scene has no guide.
    int getTutorialStep() const;

    WeakScreen<MainScene> mainScene;
    WeakScreen<TutorialGuide> tutorialGuide;
    // The tutorial's battle has ended in this run, so its closing phase is due on the home screen.
    bool battleTutorialEnded = false;
    bool announcementShown = false;

private:
    void runScene(SCENE_ID id, int param);
    Node* overlay(int tag) const;

    Node* getNextLayerById(LAYER_ID id) const;
    Node* centerPane() const;
    void placeMenuScreen(Node* screen, LAYER_ID id);
    void requestSetFormationComplete(const CallReply& reply);

    void resetTutorialkeyValue(const CallReply& reply);
    void endToutorialLastStep();

    Screens m_screens;
    Ref<SceneLoader> m_loader;

    Weak<Scene> m_currentScene;
    std::string m_alertForNextScene;
    SCENE_ID m_currentSceneID = SCENE_ID_TITLE;
    SCENE_ID m_lastSceneID = SCENE_ID_MAIN;

    Weak<Node> m_currentLayer;
    LAYER_ID m_currentLayerID = LAYER_ID_NONE;
    LAYER_ID m_pendingLayerID = LAYER_ID_NONE;
};

}  // namespace tarvo
