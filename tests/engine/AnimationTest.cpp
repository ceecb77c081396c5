/*
 * Renders small animations in memory and reads single pixels back to see what a sprite shows at a
 * given time. The fixture writes a white 4 by 4 texture and a sheet with one frame, dot; each test
 * writes its own animation beside them through load.
 */
#include "engine/animation/AnimationCache.h"
#include "engine/animation/HierarchicalSprite.h"
#include "engine/render/Renderer.h"
#include "tests/engine/PackageFixture.h"

namespace tarvo {
namespace {

constexpr Size kFrame{40, 40};
constexpr Color kRed{255, 0, 0};

class Animation : public PackageFixture {
protected:
    Animation() {
        Image white(4, 4);
        for (int i = 0; i < 16; ++i) white.at(i % 4, i / 4) = kWhite;
        white.savePng(m_folder + "a.png");
        write("a.hsheet", R"({"texture": "a.png", "frames": {"dot": [0, 0, 4, 4]}})");
        Renderer::shared().useMemory();
    }

    Ref<HierarchicalSprite> load(std::string_view animation) {
        write("a.hanims", animation);
        // Each load rewrites the same file, so the animation cached by the load before has to go
        // first.
        AnimationCache::shared().removeUnused();
        return createRef<HierarchicalSprite>("a.hsheet", "a.hanims");
    }

    // The point is measured from the sprite's position.
    static Color colorAt(HierarchicalSprite& sprite, float time, int x, int y) {
        auto& renderer = Renderer::shared();
        sprite.setPosition(kFrame.center());
        sprite.showTime(time);
        renderer.beginFrame(kFrame, kFrame);
        sprite.visit(renderer, {});
        renderer.endFrame();
        // Heights are given upwards while the picture's rows run down: (10, -8) is read at column
        // 30, row 28.
        return renderer.picture().at(20 + x, 20 - y);
    }
};

TEST_F(Animation, AGroupTurnsAndTintsItsPartsAndAFlipMirrorsThemAll) {
    // The dot slides from 0 to 16 along its group's x axis between 0.5 and 1.5 seconds, so at 1 it
    // is at 8. The group, at (10, 0) and turned by 90 degrees, points that axis down, which gives
    // (10, -8), and its red tints the white dot.
    const auto sprite = load(R"({"duration": 2, "parts": [
        {"start": 0, "life": 2, "poses": [[10, 0, 90, 1, 1, 255, 0, 0, 255]]},
        {"parent": 0, "frame": "dot", "start": 0.5, "life": 1,
         "poses": [[0, 0, 0, 1, 1, 255, 255, 255, 255], [16, 0, 0, 1, 1, 255, 255, 255, 255]]}]})");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(colorAt(*sprite, 0.25f, 10, 0), kBlack);
    EXPECT_EQ(colorAt(*sprite, 1, 10, -8), kRed);
    EXPECT_EQ(colorAt(*sprite, 1.75f, 10, -16), kBlack);
    sprite->setFlipX(true);
    EXPECT_EQ(colorAt(*sprite, 1, -10, -8), kRed);
}

TEST_F(Animation, InALoopWhatOutlivesTheEndGoesOnAtTheStart) {
    // The part starts at 0.8 and lives 0.4, until 1.2 in a loop of 1 second. The last 0.2 falls
    // into the next round, so it shows at 0.1 and not at 0.5.
    const auto sprite = load(R"({"duration": 1, "loop": true, "parts": [
        {"frame": "dot", "start": 0.8, "life": 0.4, "poses": [[0, 0, 0, 1, 1, 255, 0, 0, 255]]}]})");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(colorAt(*sprite, 0.1f, 0, 0), kRed);
    EXPECT_EQ(colorAt(*sprite, 0.5f, 0, 0), kBlack);
}

TEST_F(Animation, AMalformedFileGivesNullAndOneLineThatNamesIt) {
    // In order: a cut-off text, no object at the top, no poses, no lifetime, a part that is its
    // own parent, and a frame that the sheet lacks.
    for (const char* text : {
             "{",
             "[]",
             R"({"duration": 1, "parts": [{"life": 1, "poses": []}]})",
             R"({"duration": 1, "parts": [{"life": 0, "poses": [[]]}]})",
             R"({"duration": 1, "parts": [{"life": 1, "poses": [[]], "parent": 0}]})",
             R"({"duration": 1, "parts": [{"life": 1, "poses": [[]], "frame": "other"}]})",
         }) {
        m_log.clear();
        EXPECT_FALSE(load(text)) << text;
        EXPECT_THAT(m_log, testing::ElementsAre(testing::HasSubstr("a.hanims"))) << text;
    }
}

}  // namespace
}  // namespace tarvo
