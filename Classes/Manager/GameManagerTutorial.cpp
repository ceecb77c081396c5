// The tutorial's progress and its guide.
#include "Classes/Constants/Tag.h"
#include "Classes/Constants/TutorialKey.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Utilites/DatModule.h"
#include "engine/scene/Scene.h"

namespace tarvo {
namespace {

int progressOf(std::string_view key) {
    return DatModule::sharedDatModule().userData.get("tutorial")[key].asInt();
}

void setProgress(std::string_view key, bool done) {
    DatModule::sharedDatModule().userData["tutorial"][key] = done ? 1 : 0;
}

}  // namespace

// A different test from the one below. Battle at 1 ends the tutorial and makes every key count as
// done. Battle at 2 ends it as well, but another key at 0 still counts as not done.
bool GameManager::istutorialEnd() const {
    return progressOf(TutorialKey::Battle) != 0;
}

bool GameManager::isTutorialDoneBykey(std::string_view key) const {
    return progressOf(TutorialKey::Battle) == 1 || progressOf(key) != 0;
}

void GameManager::saveTutorialProgress(const std::string& key) {
    setProgress(key, true);
    HttpNetworkManager::requestSaveTutorial({this, &GameManager::resetTutorialkeyValue},
                                            JsonObject{{key, 1}});
}

void GameManager::resetTutorialkeyValue(const CallReply& reply) {
    // The reply names no key, so it is read back from the request: saveTutorialProgress() must go
    // on sending its object as the last argument, with the key as its only entry.
    const JsonObject& sent = reply.request().asArray().back().asObject();
    setProgress(sent.begin()->first, reply.ok());
}

void GameManager::showTutorial() {
    Node* guide = overlay(Tag::TutorialGuide);
    const bool isNew = !guide && m_currentScene && m_screens.tutorialGuide;
    if (isNew) guide = m_screens.tutorialGuide();
    // Watched before addChild(), so that whatever runs as the guide joins the scene already finds
    // it here. Without a scene or a maker of guides this watches null, and the callers below do
    // nothing.
    tutorialGuide.watch(guide);
    if (isNew) {
        m_currentScene->addChild(guide, Tag::TutorialGuide, Tag::TutorialGuide);
    } else if (guide) {
        guide->setVisible(true);
    }
}

void GameManager::hideTutorial() {
    // Hidden rather than removed, so that showTutorial() finds the same guide again instead of
    // making one that has lost its step.
    if (Node* guide = overlay(Tag::TutorialGuide)) guide->setVisible(false);
}

void GameManager::startTutorialPhase(const std::string& key, int step) {
    showTutorial();
    if (auto* guide = tutorialGuide.inRole<StepGuide>()) guide->setStep(key, step);
}

int GameManager::getTutorialStep() const {
    const auto* guide = tutorialGuide.inRole<StepGuide>();
    return guide ? guide->getCurMinStep() : -1;
}

void GameManager::goTutorialNextMiniStep() {
    showTutorial();
    if (auto* guide = tutorialGuide.inRole<StepGuide>()) guide->goNextStep();
}

void GameManager::sayInTutorial(std::string_view textKey) {
    // Unlike its neighbours this does not call showTutorial(), so a hidden guide stays hidden.
    if (auto* guide = tutorialGuide.inRole<StepGuide>()) guide->say(textKey);
}

void GameManager::endToutorialLastStep() {
    // Called through the TutorialKey::Battle notification that init() observes. It only raises the
    // flag; the progress under that key is not touched.
    battleTutorialEnded = true;
}

}  // namespace tarvo
