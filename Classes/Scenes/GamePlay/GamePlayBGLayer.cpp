/*
 * Puts up the scenery for the current scene and moves it one march at a time. On a walk, each of
 * two pictures is laid out as a pair of strips, which scroll() shifts left and which swap places
 * once one is out of view. The arena has a single fixed picture. A boss's lair is a further
 * picture that fades in over the rest and out again.
 */
#include "Classes/Scenes/GamePlay/GamePlayBGLayer.h"

#include "Classes/Constants/Notifications.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Scenes/GamePlay/BattleTypes.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/UpgradablePath.h"
#include "engine/actions/Actions.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"

namespace tarvo {
namespace {

// Each is also the z order.
constexpr int kBackTag = 10;
constexpr int kFrontTag = 1000;
constexpr int kBossTag = 10000;

constexpr float kPictureScale = 1.3f;
constexpr float kBackLag = 160;  // how much less the back picture moves in a march
constexpr float kBossFadeSeconds = 0.5f;

// The two strips of a picture overlap by a point, so that no seam opens between them.
float stripWidth(const Node& strip) {
    // A picture 1000 wide gives 1000 * 1.3 - 1 = 1299.
    return strip.size().width * kPictureScale - 1;
}

// A strip that has left the window goes behind its partner.
void stopScroll(Node& strip) {
    const float width = stripWidth(strip);
    // At a width of 1299, a strip at -1300 moves to 1298, just behind its partner at -1.
    if (strip.position().x <= -width) strip.setX(strip.position().x + 2 * width);
}

void scrollingToInfinity(Node& strip) {
    // In a window 960 wide the front moves 480 in a march and the back 320, which gives the depth.
    const float distance = windowSize().width / 2 - (strip.tag() == kBackTag ? kBackLag : 0);
    // The swap is checked only after the move, so the pair has to cover the window for a whole
    // march.
    strip.runAction(Act::sequence({Act::moveBy(kMarchSeconds, {-distance, 0}), Act::perform(stopScroll)}));
}

}  // namespace

bool GamePlayBGLayer::init() {
    initBackground();
    return true;
}

void GamePlayBGLayer::initBackground() {
    const SCENE_ID scene = GameManager::sharedGameManager().getCurrentSceneID();
    if (scene == SCENE_ID_PVP) {
        auto* arena = create<Sprite>("pvp_bg.png");
        arena->setScale(kPictureScale);
        arena->centerIn(size());
        addChild(arena, 0, kBackTag);
    } else if (scene == SCENE_ID_PVE) {
        const JsonValue& stage = getUnitByID(&DatModule::stagelist, m_stageId);
        addStrips(stage["background"].asString(), kFrontTag);
        addStrips(stage["background2"].asString(), kBackTag);
    }
}

Node* GamePlayBGLayer::addPicture(const std::string& name, int tag) {
    const std::string path = "background/" + name;
    DatModule::sharedDatModule().battleTextureNames.insert(path);
    auto* picture = create<Sprite>(getUpgradablePathFromRelativePath(path) + ".png");
    // With the anchor at the lower left, x is the strip's left edge, as the scrolling sums expect.
    picture->setAnchor({0, 0});
    picture->setScale(kPictureScale);
    addChild(picture, tag, tag);
    return picture;
}

void GamePlayBGLayer::addStrips(const std::string& name, int tag) {
    Node* first = addPicture(name, tag);
    Node* second = addPicture(name, tag);
    second->setX(stripWidth(*first));
    m_strips.insert(m_strips.end(), {first, second});
}

void GamePlayBGLayer::scroll() {
    for (Node* strip : m_strips) scrollingToInfinity(*strip);
    const auto report = [](Node&) { NotificationCenter::shared().post(Notification::MarchEnded); };
    // Timed on the layer itself, so one report is posted for all strips, and also where there are
    // none.
    runAction(Act::sequence({Act::delay(kMarchSeconds), Act::perform(report)}));
}

void GamePlayBGLayer::fadeInBossBgWithID(int bossId) {
    // A lair that has faded out is only hidden, so the old one is removed before another takes its
    // tag.
    removeChildByTag(kBossTag);
    Node* lair = addPicture(getUnitByID(&DatModule::bossbase, bossId)["background"].asString(), kBossTag);
    lair->setOpacity(0);
    lair->runAction(Act::fadeIn(kBossFadeSeconds));
}

void GamePlayBGLayer::fadeOutBossBg() {
    Node* lair = childByTag(kBossTag);
    if (!lair) return;
    // Stops a fade-in that may still be running, which would otherwise work against the fade-out.
    lair->stopAllActions();
    lair->runAction(Act::sequence({Act::fadeTo(kBossFadeSeconds, 0), Act::hide()}));
}

}  // namespace tarvo
