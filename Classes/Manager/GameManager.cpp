#include "Classes/Manager/GameManager.h"

#include <utility>

#include "Classes/Constants/TutorialKey.h"
#include "Classes/Manager/SceneLoader.h"
#include "Classes/Utilites/DatModule.h"
#include "base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/resources/FileFinder.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/scene/Stage.h"

namespace tarvo {
namespace {

constexpr Size kDesignSize{960, 640};
constexpr int kConnectSeconds = 10;
constexpr int kReadSeconds = 100;
constexpr float kFadeSeconds = 0.5f;

// The whole design area stays visible; the window grows in the direction that the frame has to spare.
void fitDesignResolution() {
    Stage& stage = Stage::shared();
    const Size frame = stage.frameSize();
    const bool tall = frame.width / kDesignSize.width <= frame.height / kDesignSize.height;
    stage.setDesignResolution(kDesignSize,
                              tall ? ResolutionPolicy::FixedWidth : ResolutionPolicy::FixedHeight);
    const Size window = stage.windowSize();
    Log::debug("frame {}x{}, window {}x{}, scale {}", frame.width, frame.height, window.width, window.height,
               frame.width / window.width);
}

}  // namespace

bool GameManager::init() {
    fitDesignResolution();
    FileFinder::shared().setSearchPaths({"res_hd/", "res_hd/layout/"});
    FileFinder::shared().setResolutionOrder({"res_hd/layout/ui"});
    DatModule::sharedDatModule().loadGamePreData();
    HttpClient::shared().setTimeouts(kConnectSeconds, kReadSeconds);
    NotificationCenter::shared().observe(this, &GameManager::endToutorialLastStep, TutorialKey::Battle);
    m_screens = gameScreens();
    return true;
}

void GameManager::runSceneWithID(SCENE_ID id, int param) {
    m_lastSceneID = m_currentSceneID;
    const bool known = id == SCENE_ID_TITLE || id == SCENE_ID_MAIN || isBattleScene(id);
    if (!Log::expect(known, "Unknown Scene ID")) return;
    m_loader = nullptr;  // first, for it gives the touches back
    m_loader = createRef<SceneLoader>(m_currentSceneID, id, [this, id, param] { runScene(id, param); });
}

void GameManager::runScene(SCENE_ID id, int param) {
    // Set first: a battle scene asks for its kind while it is being built.
    m_currentSceneID = id;
    const auto row = m_screens.scenes.find(id);
    Scene* scene = nullptr;
    try {
        scene = row != m_screens.scenes.end() ? row->second(param) : nullptr;
    } catch (...) {
        m_currentSceneID = m_lastSceneID;
        throw;
    }
    if (!scene) {
        Log::warning("There is no scene {}", static_cast<int>(id));
        m_currentSceneID = m_lastSceneID;
        return;
    }
    Log::debug("running scene {}", static_cast<int>(id));
    m_currentScene = scene;
    // Taken only now: after a scene that could not be built the alert waits for the next one.
    if (const std::string alert = std::exchange(m_alertForNextScene, {}); !alert.empty()) addAlert(alert);
    Stage::shared().replaceScene(scene, kFadeSeconds);
}

}  // namespace tarvo
