/*
 * Runs the hub scene: it binds its widgets, picks the first menu screen, and then reacts to
 * notices and a timer. On entry the bottom bar is built first, because goToMenu and markMenu work
 * through it, and the scene the player came from decides which screen opens. Notices of changed
 * data are passed on to the status bar and, while it is shown, to the home layer. Once a second
 * the scene looks into the shared broadcast queue and plays the waiting lines one at a time.
 */
#include "Classes/Scenes/MainScene.h"

#include "Classes/Constants/Tag.h"
#include "Classes/Constants/TutorialKey.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Scenes/Level/UILevelList.h"
#include "Classes/Scenes/MainLayer/MainBottom.h"
#include "Classes/Scenes/MainLayer/MainLeft.h"
#include "Classes/Scenes/MainLayer/MainTop.h"
#include "Classes/Scenes/MainLayer/TipMarquee.h"
#include "Classes/Scenes/MainLayer/UIMainLayer.h"
#include "Classes/Utilites/Effects.h"
#include "Classes/Utilites/SndModule.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/NotificationCenter.h"

namespace tarvo {
namespace {

constexpr int kBottomBarTag = 2000;
constexpr Point kCloudLift{0, 20};

constexpr float kBroadcastPollSeconds = 1;
constexpr float kBroadcastFadeSeconds = 0.5f;
constexpr float kBroadcastHoldSeconds = 5;
// Must stay longer than both fades and the hold together: 0.5 + 5 + 0.5 = 6 seconds, so the strip
// is hidden one second after its parts have faded.
constexpr float kBroadcastTurnSeconds = 7;

}  // namespace

void MainScene::bind(Binder& b) {
    b.member("m_sky", m_sky);
    b.member("m_centerPane", m_centerPane);
    b.member("m_TopView", m_TopView);
    b.member("m_scrollLayer", m_scrollLayer);
    b.member("m_TipContainer", m_TipContainer);
    b.member("m_broadcast", m_broadcast);
    b.member("m_pNodeBoardcast", m_pNodeBoardcast);
}

void MainScene::onLayoutLoaded() {
    auto& notifications = NotificationCenter::shared();
    notifications.observe(this, &MainScene::revalidate, Notification::UiUpdate);
    notifications.observe(this, &MainScene::popUpEntryNameView, TutorialKey::Name);
    notifications.observe(this, &MainScene::popUpMap, TutorialKey::Area);
    notifications.observe(this, &MainScene::endToutorial, TutorialKey::End);
}

void MainScene::onEnter() {
    GameManager& manager = GameManager::sharedGameManager();
    manager.mainScene.watch(this);
    // Has to come before showFirstScreen, whose goToMenu calls use m_BottomView, which is first
    // set here.
    initBottomScrollMenu();
    showFirstScreen();
    if (isBattleScene(manager.getLastSceneID()) && GamePlayerMgr::sharedPlayer().getIsBattleLose()) {
        popUpBattleLoseUI();
    }
    UtilTool::playEffectOn(m_sky, "yun_anim",
                           {.end = EffectEnd::Repeat, .position = size().center() + kCloudLift});
}

void MainScene::onEnterFinished() {
    SndModule::sharedSndModule().playBackgroundMusic("maintheme");
    schedule(&MainScene::showBoardcast, {kBroadcastPollSeconds});
}

// A reply in flight can keep the scene alive after it has left.
void MainScene::onExit() {
    NotificationCenter::shared().removeAllObservers(this);
}

void MainScene::initBottomScrollMenu() {
    m_BottomView = create<MainBottom>();
    m_BottomView->setSize(m_scrollLayer->size());
    m_scrollLayer->addChild(m_BottomView, kBottomBarTag, kBottomBarTag);
}

// After a battle the player is back on the screen that started it.
void MainScene::showFirstScreen() {
    GameManager& manager = GameManager::sharedGameManager();
    const GamePlayerMgr& player = GamePlayerMgr::sharedPlayer();
    const SCENE_ID from = manager.getLastSceneID();
    if (from == SCENE_ID_PVP) {
        goToMenu(LAYER_ID_PVP);
    } else if (from == SCENE_ID_BOSS) {
        goToMenu(LAYER_ID_BOSS_LIST);
    } else if (from != SCENE_ID_PVE) {
        // Any origin other than the three battle scenes ends here. The manager runs the home layer
        // directly, without a call to the bar or the tip line from this method.
        manager.runLayerWithID(LAYER_ID_MAIN);
    } else if (player.getPVEIsEndless()) {
        goToMenu(LAYER_ID_ENDLESS);
    } else {
        goToMenu(LAYER_ID_LEVELLIST);
        // The cast gives null when the current layer is not the level list; the chapter is then
        // left unselected.
        auto* stages = as<UILevelList>(GameManager::sharedGameManager().getCurrentLayer());
        if (stages) stages->showSpecialChaptor(player.getPVEStageID());
    }
}

void MainScene::goToMenu(LAYER_ID id) {
    m_BottomView->goToMenu(id);
    MainBottom::SwitchLayerRollTipText(id);
}

void MainScene::markMenu(LAYER_ID id) {
    m_BottomView->markMenu(id);
    MainBottom::SwitchLayerRollTipText(id);
}

void MainScene::setTipText(const std::string& key) {
    m_TipContainer->start(key);
}

void MainScene::setTipTextVisable(bool visible) {
    m_TipContainer->setVisible(visible);
}

void MainScene::refreshExploreState(bool exploring, int endTime) {
    if (auto* home = UIMainLayer::current()) home->_leftPane->refreshExploreState(exploring, endTime);
}

void MainScene::revalidate(Object* notice) {
    const auto* flags = as<UpdateFlags>(notice);
    if (!flags) return;
    UIMainLayer* home = UIMainLayer::current();
    // Parts of the home layer are refreshed only while it is shown. With the USER and BUY_GOLD
    // flags set and another menu open, just the status bar changes.
    if (home && flags->has(UPDATE_FLAG_SAMURAI)) home->updateSamuriScrollMenu();
    if (flags->has(UPDATE_FLAG_USER)) m_TopView->revalidate(flags);
    if (home && flags->has(UPDATE_FLAG_BUY_GOLD)) home->_leftPane->refreshFirstPurchurseMenu();
}

void MainScene::showBoardcast() {
    JsonValue& waiting = DatModule::sharedDatModule().broadcasts;
    // The strip's visibility doubles as the busy flag: while a line is playing the poll returns at
    // once, and the queue keeps its order until the strip is hidden again.
    if (m_broadcast->isVisible() || waiting.empty()) return;
    JsonArray& queue = waiting.makeArray();
    // The text is taken before the erase, which destroys the front entry. Erasing works on the
    // shared queue itself, so a line is shown once.
    m_pNodeBoardcast->setString(DatModule::getBroadcastString(queue.front()));
    queue.erase(queue.begin());

    m_broadcast->setVisible(true);
    // The fades run on the children, while the strip itself only waits and hides. Each child
    // starts from opacity 0, so a new line doesn't flash up before its fade.
    for (Node* part : m_broadcast->children()) {
        part->setOpacity(0);
        part->runAction(Act::sequence({Act::fadeIn(kBroadcastFadeSeconds), Act::delay(kBroadcastHoldSeconds),
                                       Act::fadeOut(kBroadcastFadeSeconds)}));
    }
    m_broadcast->runAction(Act::sequence({Act::delay(kBroadcastTurnSeconds), Act::hide()}));
}

void MainScene::endToutorial() {
    GameManager& manager = GameManager::sharedGameManager();
    manager.hideTutorial();
    manager.battleTutorialEnded = false;
}

}  // namespace tarvo
