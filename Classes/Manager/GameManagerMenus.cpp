// The switch of the menu screen in the main scene's centre pane.
#include "Classes/Constants/Tag.h"
#include "Classes/Constants/TutorialKey.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "engine/scene/Scene.h"

namespace tarvo {

void GameManager::turnToLayerInMainScene(LAYER_ID id) {
    if (auto* host = mainScene.inRole<MenuHost>()) host->goToMenu(id);
}

void GameManager::runLayerWithID(LAYER_ID id) {
    // The scene's first child is taken as the main scene. It is watched anew at each switch,
    // before centerPane() asks it for the pane.
    if (m_currentScene && !m_currentScene->children().empty()) {
        mainScene.watch(m_currentScene->children().front());
    }
    Node* pane = centerPane();
    if (!pane) return;

    Node* shown = pane->childByTag(Tag::MenuScreen);
    // The screen on show is not built twice, unless the last scene differs from the current one:
    // with TITLE before MAIN, the same id builds it afresh.
    if (shown && m_currentLayerID == id && m_lastSceneID == m_currentSceneID) return;

    m_pendingLayerID = id;
    // The editor stays in the pane until the server has answered, and
    // requestSetFormationComplete() ends the switch. The target waits in m_pendingLayerID, where a
    // later request that gets this far overwrites it.
    if (const auto* editor = as<FormationEditor>(shown)) {
        HttpNetworkManager::requestSetSamuriFormation({this, &GameManager::requestSetFormationComplete},
                                                      editor->getPlayerFormation());
        return;
    }
    Node* screen = getNextLayerById(id);
    pane->removeAllChildren();
    placeMenuScreen(screen, id);
}

void GameManager::requestSetFormationComplete(const CallReply& reply) {
    if (!reply.ok()) {
        // The editor is still on show, so the bar's mark goes back to its id.
        if (auto* host = mainScene.inRole<MenuHost>()) host->markMenu(m_currentLayerID);
        return;
    }
    if (!isTutorialDoneBykey(TutorialKey::Formation)) saveTutorialProgress(TutorialKey::Formation);
    reply.mergeBaseData();

    // Looked up again, since the main scene may have gone while the request was under way.
    Node* pane = centerPane();
    if (!pane) return;
    Node* screen = getNextLayerById(m_pendingLayerID);
    // Unlike any other screen, the editor learns where the player is going as it leaves.
    m_currentLayerID = m_pendingLayerID;
    m_currentLayer = screen;
    pane->removeAllChildren();
    placeMenuScreen(screen, m_pendingLayerID);
}

Node* GameManager::getNextLayerById(LAYER_ID id) const {
    const auto row = m_screens.menus.find(id);
    return row != m_screens.menus.end() ? row->second() : nullptr;
}

Node* GameManager::centerPane() const {
    auto* host = mainScene.inRole<MenuHost>();
    return host ? host->getCenterPane() : nullptr;
}

void GameManager::placeMenuScreen(Node* screen, LAYER_ID id) {
    // Recorded before the screen joins the pane, and even when the id has no row: the pane is then
    // left empty under the new id.
    m_currentLayer = screen;
    m_currentLayerID = id;
    if (!screen) return;
    Node* pane = centerPane();
    screen->centerIn(pane->size());
    pane->addChild(screen, Tag::MenuScreen, Tag::MenuScreen);
}

}  // namespace tarvo
