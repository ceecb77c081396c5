// The message boxes and the busy overlay. They lie on the current scene and go with it, all but the alert of
// a failure that leads to another scene, which waits for it.
#include "Classes/Components/LoadingLayer.h"
#include "Classes/Components/NUIAlert.h"
#include "Classes/Components/NUIAlertView.h"
#include "Classes/Constants/Tag.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "engine/scene/Scene.h"

namespace tarvo {

Node* GameManager::overlay(int tag) const {
    return m_currentScene ? m_currentScene->childByTag(tag) : nullptr;
}

void GameManager::addAlert(std::string_view textKey, ButtonCallback onOk) {
    if (!m_currentScene) return;
    m_currentScene->removeChildByTag(Tag::Alert);
    NUIAlert* alert = NUIAlert::createWithText(getString(textKey), getString("system_accept"));
    if (!alert) return;
    alert->setTarget(std::move(onOk));
    alert->centerIn(m_currentScene->size());
    m_currentScene->addChild(alert, Tag::Alert, Tag::Alert);
}

void GameManager::addAlertOnNextScene(std::string_view textKey) {
    addAlert(textKey);
    m_alertForNextScene = textKey;
}

void GameManager::addAlertView(std::string_view textKey, ButtonCallback onOk, bool withOk) {
    if (!m_currentScene) return;
    NUIAlertView* box = NUIAlertView::createWithText(getString(textKey));
    if (!box) return;
    if (withOk) {
        box->setTarget(std::move(onOk));
    } else {
        box->disableOkBtn();
    }
    m_currentScene->addChild(box);
}

void GameManager::addLoading() {
    if (!m_currentScene || overlay(Tag::BusyOverlay)) return;
    m_currentScene->addChild(create<LoadingLayer>(), Tag::BusyOverlay, Tag::BusyOverlay);
}

void GameManager::removeLoading() {
    if (Node* busy = overlay(Tag::BusyOverlay)) busy->removeFromParent();
}

}  // namespace tarvo
