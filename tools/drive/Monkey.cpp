#include "tools/drive/Monkey.h"

#include <array>

#include "Classes/Constants/LayerId.h"
#include "Classes/Constants/SceneId.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Utilites/NetModule.h"
#include "base/Log.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/resources/FileFinder.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/Viewport.h"
#include "libs/UIExt/UxDroppable.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Tree.h"
#include "tools/drive/TutorialWatch.h"

namespace tarvo::drive {
namespace {

constexpr double kFaultChance = 0.03;
// After this many gestures without a change, every place on the screen is tried.
constexpr int kSuspiciousCalm = 200;
constexpr int kGridStep = 40;
constexpr int kStepCheckInterval = 25;
// A tutorial step whose action cannot be done is a dead end, although its screen may still change with every
// touch, once it has been seen so at this many quiet gestures with none between at which a step could be
// done. The guide may hide meanwhile, as it does while a draw or a merge waits for its reply.
constexpr int kHopelessGestures = 50;
// After this many gestures away from the hub the monkey looks for the way back, by trying the places on each
// screen in turn, with a while now and then for what ends by itself, such as a battle.
constexpr int kLongAway = 600;
constexpr int kHomewardTaps = 10'000;
constexpr int kHomewardPauseEvery = 100;
constexpr double kHomewardPause = 5;

constexpr std::array kTexts = {
    "Liu Bei",  "关云长", "abc123", "%s%n##I(", "'; DROP TABLE players; --",
    "\b\b\b\b", "\n",     " ",      "🐎",        "a very long name that nobody could bear"};

// The middles of the controls on show, whether or not a popup covers them.
std::vector<Point> touchablePlaces() {
    std::vector<Point> places;
    const auto consider = [&places](const Node& node) {
        const Point middle = node.toWorld(node.size().center());
        if (Rect{{}, windowSize()}.contains(middle) && isShownAt(node, middle)) places.push_back(middle);
    };
    for (Layer* layer : TouchDispatcher::shared().layers()) {
        if (auto* menu = as<Menu>(layer)) {
            for (const MenuItem* item : menu->childrenOfType<MenuItem>()) consider(*item);
        } else if (auto* button = as<ControlButton>(layer); button ? button->isEnabled() : layer != nullptr) {
            consider(*layer);
        }
    }
    return places;
}

// The controls, and the middles of the areas on show that take a dragged card, though they take no touch.
std::vector<Point> dropPlaces(Node* scene) {
    std::vector<Point> places = touchablePlaces();
    for (const Node* node : visibleNodes(scene)) {
        if (!dynamic_cast<const UxDroppable*>(node)) continue;
        const Point middle = node->toWorld(node->size().center());
        if (Rect{{}, windowSize()}.contains(middle) && isShownAt(*node, middle)) places.push_back(middle);
    }
    return places;
}

bool isQuiet() {
    return HttpClient::shared().isIdle() && !Stage::shared().isFading();
}

// The controls first, then a grid over the whole window.
std::vector<Point> everyPlace() {
    std::vector<Point> places = touchablePlaces();
    for (int x = kGridStep / 2; x < windowSize().width; x += kGridStep) {
        for (int y = kGridStep / 2; y < windowSize().height; y += kGridStep) places.emplace_back(x, y);
    }
    return places;
}

// The title is the way in, not a screen left: once the channel's login fails, it asks for typed names. While
// the guide shows a step, that step is the way on, which the tutorial's own watch judges.
bool isOnTheWayHome() {
    const GameManager& manager = GameManager::sharedGameManager();
    if (manager.getCurrentSceneID() == SCENE_ID_TITLE || isTutorialGuiding()) return true;
    return manager.getCurrentSceneID() == SCENE_ID_MAIN && manager.getCurrentLayerID() == LAYER_ID_MAIN;
}

}  // namespace

Monkey::Monkey(Driver& driver, Network network)
    : m_driver(driver),
      m_network(network),
      m_previousInterceptor(HttpClient::shared().interceptor()),
      m_dice(~driver.options.seed.value_or(0)),
      m_assertionsBefore(Log::failedAssertions()) {
    HttpClient::shared().setInterceptor([this](const HttpRequest& request) { return intercept(request); });
}

Monkey::~Monkey() {
    HttpClient::shared().setInterceptor(std::move(m_previousInterceptor));
}

void Monkey::play(int gestures) {
    for (const int last = m_gestures + gestures; m_gestures < last;) {
        ++m_gestures;
        gesture();
        for (int frames = m_dice.between(0, 5); frames > 0; --frames) m_driver.frame();
        inspect();
    }
}

void Monkey::gesture() {
    const int roll = m_dice.between(1, 100);
    if (Keyboard::shared().isOpen() && roll <= 50) {
        typeSomething();
    } else if (roll <= 66) {
        tap(somewhereTouchable());
    } else if (roll <= 76) {
        tap(anywhere());
    } else if (roll <= 90) {
        const Point from = somewhereTouchable();
        m_driver.drag(from, m_dice.chance(0.5) ? somewhereToDrop() : anywhere());
    } else if (roll <= 99) {
        m_driver.wait(m_dice.fraction() * 3);
    } else {
        leaveForAWhile();
    }
}

void Monkey::tap(Point place) {
    Log::debug("monkey {}: tap {:.0f} {:.0f}", m_gestures, place.x, place.y);
    m_driver.tap(place);
}

void Monkey::typeSomething() {
    m_driver.type(m_dice.pick(kTexts));
}

void Monkey::leaveForAWhile() {
    constexpr std::array kSecondsAway = {1, 60, 1'000, 10'000, 100'000};
    m_driver.background();
    m_driver.skip(m_dice.pick(kSecondsAway));
    m_driver.foreground();
}

Point Monkey::anywhere() {
    const double x = m_dice.fraction() * windowSize().width;
    return {x, m_dice.fraction() * windowSize().height};
}

Point Monkey::somewhereTouchable() {
    const std::vector<Point> places = touchablePlaces();
    return places.empty() ? anywhere() : m_dice.pick(places);
}

Point Monkey::somewhereToDrop() {
    const std::vector<Point> places = dropPlaces(m_driver.scene());
    return places.empty() ? anywhere() : m_dice.pick(places);
}

HttpFault Monkey::intercept(const HttpRequest& request) {
    ++m_requests;
    if (m_network == Network::Sound || !m_dice.chance(kFaultChance)) {
        return m_previousInterceptor ? m_previousInterceptor(request) : HttpFault{};
    }
    switch (m_dice.between(0, 7)) {
        case 0: return HttpFault::unreachable();
        case 1: return HttpFault::dropReply();
        case 2: return HttpFault::truncate();
        case 3: return HttpFault::garble();
        default: return HttpFault::delay(m_dice.fraction() * 8);
    }
}

void Monkey::inspect() {
    if (Log::failedAssertions() != m_assertionsBefore) fail("an assertion failed");

    if (const std::size_t now = situation(); std::exchange(m_lastSituation, now) != now || !isQuiet()) {
        m_lastChange = m_gestures;
    } else if (m_gestures - m_lastChange >= kSuspiciousCalm && !anyTouchChanges(now)) {
        fail("a dead end");
    }

    watchTheTutorial();
    watchTheWayHome();

    if (m_network == Network::Faulty || m_gestures % kStepCheckInterval != 0) return;
    if (const auto& missing = FileFinder::shared().missing(); !missing.empty())
        fail(*missing.begin() + " is missing");
    if (const std::string difference = differenceFromServer(); !difference.empty())
        fail("out of step: " + difference);
}

// Changes with the screens and controls on show and with each request, but not with clocks and animations.
std::size_t Monkey::situation() {
    std::size_t hash = m_requests;
    for (Node* node : visibleNodes(m_driver.scene())) {
        if (!as<Layer>(node)) continue;
        m_seen.insert(node->className());
        hash = hash * 31 + std::hash<std::string>()(node->className());
    }
    return hash;
}

bool Monkey::anyTouchChanges(std::size_t before) {
    for (const Point place : everyPlace()) {
        tap(place);
        if (situation() != before) return true;
    }
    // Some steps, such as putting a general into a slot, want a drag from one control onto another, or onto
    // an area that takes drops. A card in a list is such an area, and is dragged too though it takes no
    // touch.
    const std::vector<Point> drops = dropPlaces(m_driver.scene());
    for (const Point from : drops) {
        for (const Point to : drops) {
            if (from == to) continue;
            m_driver.drag(from, to);
            if (situation() != before) return true;
        }
    }
    return false;
}

void Monkey::watchTheTutorial() {
    if (!isQuiet()) return;
    const std::optional<std::string> why = whyTheStepCannotBeDone();
    if (!why) return;
    if (why->empty()) {
        m_hopelessGestures = 0;
    } else if (++m_hopelessGestures >= kHopelessGestures) {
        fail("a tutorial step that cannot be done, " + *why);
    }
}

void Monkey::watchTheWayHome() {
    if (isOnTheWayHome()) m_lastHome = m_gestures;
    if (m_gestures - m_lastHome < kLongAway) return;
    const GameManager& manager = GameManager::sharedGameManager();
    const std::string screen =
        fmt::format("menu screen {} of scene {}", static_cast<int>(manager.getCurrentLayerID()),
                    static_cast<int>(manager.getCurrentSceneID()));
    if (!findTheWayHome()) fail("no way back to the hub from " + screen);
    m_lastHome = m_gestures;
}

// A walk that tries the places of each screen in a random order, and starts over on every new screen.
bool Monkey::findTheWayHome() {
    std::vector<Point> places;
    std::size_t screen = 0;
    for (int taps = 1; taps <= kHomewardTaps; ++taps) {
        if (const std::size_t now = situation(); places.empty() || now != screen) {
            screen = now;
            places = everyPlace();
            for (int i = static_cast<int>(places.size()) - 1; i > 0; --i) {
                std::swap(places[static_cast<std::size_t>(i)],
                          places[static_cast<std::size_t>(m_dice.between(0, i))]);
            }
        }
        tap(places.back());
        places.pop_back();
        if (taps % kHomewardPauseEvery == 0) m_driver.wait(kHomewardPause);
        if (isOnTheWayHome()) {
            Log::debug("monkey {}: on the way home after {} taps", m_gestures, taps);
            return true;
        }
    }
    return false;
}

std::string Monkey::differenceFromServer() {
    const auto compare = [this]() -> std::string {
        if (!m_driver.options.routerUrl.empty() || !isQuiet() || !m_driver.isShown("MainScene")) return {};
        const int uid = GamePlayerMgr::sharedPlayer().getPlayerUID();
        return server::outOfStep(m_driver.data(), m_driver.server().playerTree(uid));
    };
    if (compare().empty()) return {};
    // What happened between two calls, such as a payment, rightly waits for the next reply.
    auto* batch = create<NetModule>();
    batch->addRequest({}, "achievement.get");
    batch->send();
    m_driver.runUntil(isQuiet);
    return compare();
}

void Monkey::fail(const std::string& reason) const {
    throw DriveError(
        fmt::format("{}, at gesture {} of --seed {}", reason, m_gestures, m_driver.options.seed.value_or(0)),
        treeAsText(m_driver.scene()));
}

}  // namespace tarvo::drive
