// An empty scene on a stepped clock, with a finger to touch it. Fails a test that leaks an object.
#pragma once

#include <gmock/gmock.h>

#include "base/Clock.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"

namespace tarvo {

class StageFixture : public testing::Test {
protected:
    static constexpr int kFramesPerSecond = 30;

    StageFixture() {
        Clock::useStepped(0);
        Stage::shared().replaceScene(create<Scene>());
        frames(1);
    }

    ~StageFixture() override {
        Stage::shared().end();
        shutDownServices();
        Clock::useReal();
        EXPECT_EQ(Object::liveCount(), m_objectsBefore);
    }

    static Scene* scene() { return Stage::shared().scene(); }
    static TouchDispatcher& finger() { return TouchDispatcher::shared(); }

    template <class T>
    static T* place(T* node, const Rect& area, Node* parent = scene()) {
        node->setAnchor({});
        node->setPosition(area.origin);
        node->setSize(area.size);
        parent->addChild(node);
        return node;
    }

    static void frames(int count) {
        while (count-- > 0) {
            Clock::advance(1.0 / kFramesPerSecond);
            Stage::shared().tick(1.0f / kFramesPerSecond);
            Renderer::shared().beginFrame(windowSize(), windowSize());
            Stage::shared().draw(Renderer::shared());
            Renderer::shared().endFrame();
        }
    }

    static void settle() { frames(kFramesPerSecond); }

    static void tap(Point point) {
        finger().begin(point);
        finger().end(point);
    }

    // Moves evenly over that many frames and stays down.
    static void pull(Point from, Point to, int frameCount) {
        finger().begin(from);
        for (int frame = 1; frame <= frameCount; ++frame) {
            frames(1);
            finger().move(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frameCount)));
        }
    }

    static void drag(Point from, Point to, int frameCount = 6) {
        pull(from, to, frameCount);
        finger().end(to);
    }

private:
    int m_objectsBefore = Object::liveCount();
};

}  // namespace tarvo
