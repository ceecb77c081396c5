#include <gmock/gmock.h>

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/Values.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NotificationCenter.h"
#include "tests/engine/StageFixture.h"

namespace tarvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Events = std::vector<std::string>;

// Writes down what the engine tells it.
class Probe final : public Layer {
public:
    Probe(std::string name, Events& events) : m_name(std::move(name)), m_events(&events) {}

    void onEnter() override { note("enter"); }
    void onEnterFinished() override { note("finished"); }
    void onExit() override { note("exit"); }
    bool onTouchBegan(const Touch&) override {
        note("began");
        return true;
    }
    void onTouchEnded(const Touch&) override { note("ended"); }
    void onTouchCancelled(const Touch&) override { note("cancelled"); }
    void onTimer() { note("timer"); }
    void onNotified(Object* object) { note("heard " + textOf(object)); }

    void note(const std::string& event) {
        m_events->push_back(m_name + " " + event);
        if (event == reactsTo) reaction();
    }

    std::string reactsTo;
    std::function<void()> reaction;

private:
    std::string m_name;
    Events* m_events;
};

class OnStage : public StageFixture {
protected:
    // The probes note their exit, so they leave while the notes are still there.
    ~OnStage() override { Stage::shared().end(); }

    static void tap() { StageFixture::tap({1, 1}); }

    Probe* probe(const std::string& name, Node* parent) {
        auto* node = create<Probe>(name, m_events);
        if (parent) parent->addChild(node);
        return node;
    }

    Probe* shown(const std::string& name) {
        Probe* node = probe(name, Stage::shared().scene());
        m_events.clear();
        return node;
    }

    Events events() { return std::exchange(m_events, {}); }

private:
    Events m_events;
};

TEST_F(OnStage, AFadeEntersTheNewSceneFirstAndFinishesItLast) {
    shown("old")->setTouchEnabled(true);
    auto* next = create<Scene>();
    Probe* first = probe("first", next);
    first->reactsTo = "enter";
    first->reaction = [&] { probe("late", next); };
    probe("second", next);
    TouchDispatcher::shared().begin({1, 1});

    Stage::shared().replaceScene(next, 0.5f);
    frames(15);
    tap();
    EXPECT_THAT(events(), ElementsAre("old began", "old cancelled", "first enter", "late enter",
                                      "late finished", "second enter"));
    frames(1);
    EXPECT_THAT(events(), ElementsAre("old exit", "first finished", "second finished"));
}

TEST_F(OnStage, ASceneCanBeReplacedInMidFade) {
    shown("a");
    for (const char* name : {"b", "c"}) {
        auto* scene = create<Scene>();
        probe(name, scene);
        Stage::shared().replaceScene(scene, 0.5f);
        frames(5);
    }
    frames(15);
    EXPECT_THAT(events(), ElementsAre("b enter", "a exit", "c enter", "b exit", "c finished"));
}

TEST_F(OnStage, TouchesGoByPriorityThenToTheLaterUntilOneSwallows) {
    Probe* parent = probe("parent", nullptr);
    Probe* child = probe("child", parent);
    Probe* behind = shown("behind");
    behind->swallowTouchesAt(5);
    parent->swallowTouchesAt(0);
    child->setTouchEnabled(true);
    child->setSwallowsTouches(false);
    Stage::shared().scene()->addChild(parent);
    events();

    tap();
    EXPECT_THAT(events(), ElementsAre("child began", "parent began", "child ended", "parent ended"));

    child->reactsTo = "ended";
    child->reaction = [parent] { parent->removeFromParent(); };
    tap();
    EXPECT_THAT(events(),
                ElementsAre("child began", "parent began", "child ended", "child exit", "parent exit"));

    shown("front")->swallowTouchesAt(0);
    behind->setTouchPriority(-1);
    tap();
    EXPECT_THAT(events(), ElementsAre("behind began", "behind ended"));
}

TEST_F(OnStage, ATouchPassesOverHandlersRemovedDuringItButNotOverOnesMoved) {
    std::vector<Probe*> layers;
    for (const char* name : {"front", "back"}) {
        Probe* layer = probe(name, Stage::shared().scene());
        layer->setTouchPriority(static_cast<int>(layers.size()));
        layer->setSwallowsTouches(false);
        layer->setTouchEnabled(true);
        layers.push_back(layer);
    }
    Probe* front = layers[0];
    Probe* back = layers[1];
    events();

    struct Case {
        const char* when;
        std::function<void()> change;
        Events heard;
    };
    const Case cases[] = {
        {"began", [&] { back->setTouchEnabled(false); }, {"front began", "front ended"}},
        {"began",
         [&] { back->setTouchPriority(2); },
         {"front began", "back began", "front ended", "back ended"}},
        {"ended", [&] { back->setTouchEnabled(false); }, {"front began", "back began", "front ended"}},
        // Last, since from then on it takes every touch.
        {"began",
         [&] { probe("late", Stage::shared().scene())->swallowTouchesAt(-1); },
         {"front began", "late enter", "late finished", "back began", "front ended", "back ended"}},
    };
    for (const Case& each : cases) {
        front->reactsTo = each.when;
        front->reaction = each.change;
        tap();
        EXPECT_THAT(events(), testing::ElementsAreArray(each.heard)) << each.when;
        back->setTouchEnabled(true);
    }
}

// Takes every touch it is offered and lets the others have it too.
struct Claimer final : Layer {
    bool init() override {
        setSwallowsTouches(false);
        setTouchEnabled(true);
        return true;
    }
    bool onTouchBegan(const Touch&) override { return ++began > 0; }
    void onTouchEnded(const Touch&) override { ++ended; }
    int began = 0;
    int ended = 0;
};

// Each layer is looked at once when the finger goes down and each claimant once when it rises, however many
// there are: a search of the lists for every layer would look at millions of entries here.
TEST_F(OnStage, ATouchLooksAtEachLayerOnceOverThousandsOfThem) {
    constexpr std::size_t kLayers = 4000;
    std::vector<Claimer*> layers;
    for (std::size_t i = 0; i < kLayers; ++i) layers.push_back(place(create<Claimer>(), {{0, 0}, {10, 10}}));

    const std::size_t before = finger().entriesLooked();
    tap();
    EXPECT_LE(finger().entriesLooked() - before, 2 * kLayers);
    EXPECT_TRUE(std::all_of(layers.begin(), layers.end(),
                            [](const Claimer* layer) { return layer->began == 1 && layer->ended == 1; }));
}

TEST_F(OnStage, ASequenceCarriesLeftoverTimeAndEndsWhereItsNodeIsRemoved) {
    Probe* node = shown("node");
    node->runAction(
        Act::sequence({Act::delay(0.05f), Act::call(node, [node] { node->note("call"); }),
                       Act::moveBy(0.1f, {60, 0}), Act::perform([](Node& self) { self.removeFromParent(); }),
                       Act::call(node, [node] { node->note("too late"); })}));
    frames(2);
    EXPECT_THAT(events(), ElementsAre("node call"));
    EXPECT_NEAR(node->position().x, 10, 0.01);

    const Weak<Probe> watched = node;
    frames(3);
    EXPECT_THAT(events(), ElementsAre("node exit"));
    EXPECT_FALSE(watched);
}

TEST_F(OnStage, RepeatsCountTheirRoundsAndAnEndlessInstantOneLetsTheFrameEnd) {
    Probe* node = shown("node");
    node->runAction(Act::repeat(Act::together({Act::moveBy(0.1f, {10, 0}), Act::moveBy(0.05f, {0, 1})}), 3));
    node->runAction(Act::forever(Act::show()), 7);
    frames(9);
    EXPECT_NEAR(node->position().x, 30, 0.01);
    EXPECT_NEAR(node->position().y, 3, 0.01);
    node->stopAction(7);
    EXPECT_FALSE(node->hasActions());
}

TEST_F(OnStage, TimersFollowActionsWaitOffStageAndObeyTheTimeScale) {
    const Ref<Probe> node = shown("node");
    node->schedule(&Probe::onTimer, {5.0f, 2});
    node->schedule(&Probe::onTimer, {0.2f});
    node->runAction(Act::sequence({Act::delay(0.2f), Act::call(node.get(), [&] { node->note("action"); })}));
    node->removeFromParent(Cleanup::No);
    frames(30);
    Stage::shared().scene()->addChild(node);
    events();

    Scheduler::shared().setTimeScale(2);
    frames(2);
    EXPECT_THAT(events(), IsEmpty());
    frames(30);
    EXPECT_THAT(events(), ElementsAre("node action", "node timer", "node timer", "node timer"));
}

TEST_F(OnStage, ObserversEndWithTheirOwnerAndMayRemoveEachOther) {
    auto& center = NotificationCenter::shared();
    const auto own = createRef<StringObject>("own");
    Probe* first = shown("first");
    Probe* second = shown("second");
    center.observe(first, &Probe::onNotified, "news", own);
    center.observe(second, &Probe::onNotified, "news");
    center.observe(probe("gone", nullptr), &Probe::onNotified, "news");
    frames(1);

    center.post("news", create<StringObject>("given"));
    EXPECT_THAT(events(), ElementsAre("first heard given", "second heard given"));

    first->reactsTo = "heard own";
    first->reaction = [&] { center.removeAllObservers(second); };
    center.post("news");
    EXPECT_THAT(events(), ElementsAre("first heard own"));
}

}  // namespace
}  // namespace tarvo
