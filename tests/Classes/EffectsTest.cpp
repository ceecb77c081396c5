/*
 * Plays effects on a plain host node and checks what is shown, what sounds and when callbacks run.
 * Effects start either through UtilTool::playEffectOn, straight on the node, or through
 * NUIEffectsView, which numbers them with tags and has a limited number of places. The fixture
 * shares one host and one word list per test: callbacks made by noting append to the list, and the
 * tests let time pass with wait before they compare it. Rows that the package lacks are added to
 * the shared efflab table first, because effects are looked up there by id.
 */
#include "Classes/Components/NUIEffectsView.h"
#include "Classes/Constants/Tag.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Scenario.h"

namespace tarvo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class Effects : public Bare {
protected:
    void SetUp() override {
        Bare::SetUp();
        m_host = show(create<Node>());
        // Effects are expected at the middle of the host, so this size gives the (50, 30) checked
        // below.
        m_host->setSize({100, 60});
    }

    static void addRow(const char* id, const char* path, const char* outType) {
        auto& table = DatModule::sharedDatModule().efflab;
        table["base"]["base"].append(
            JsonObject{{"id", id}, {"atk_effect", path}, {"outtype1", outType}, {"sfx", "sfx_coin"}});
        // The dictionary by id is generated again after each append, since the append reaches just
        // the base list.
        DatModule::genDictData(table, "id");
    }

    // Notes its word when it is called.
    EffectCallback noting(const char* word) {
        return {m_host, [this, word] { m_calls.emplace_back(word); }};
    }

    Node* m_host = nullptr;
    std::vector<std::string> m_calls;
};

TEST_F(Effects, EveryRowsAnimationsCanBeRead) {
    for (const auto& row : getRows(&DatModule::efflab)) {
        for (const auto& [column, outType] :
             {std::pair{"atk_effect", "outtype1"}, {"atked_effect", "outtype2"}}) {
            const std::string& path = row[column].asString();
            // A path of "0" marks a column without an animation, so there is nothing to read.
            if (path == "0") continue;
            EXPECT_TRUE(UtilTool::makeEffect(path, row[outType].asString()).sprite) << path;
        }
    }
}

TEST_F(Effects, BothKindsCallBackAtTheirEndAndAreThenRemoved) {
    for (const bool hierarchical : {true, false}) {
        Node* parentAtEnd = nullptr;
        // The parent is read inside the callback: a host there proves that the effect is removed
        // after its callback and not before it.
        const EffectCallback onEnd(m_host, [&](Node* effect) { parentAtEnd = effect->parent(); });
        UtilTool::playEffectOn(m_host, hierarchical ? "burst" : "playerphoto_anim",
                               {.onEnd = onEnd, .scale = 2});
        const Node* effect = m_host->children().at(0);
        EXPECT_EQ(effect->position(), Point(50, 30));
        EXPECT_EQ(effect->tag(), hierarchical ? Tag::Effect : kNoTag);
        // Tag and scale reach the hierarchical kind alone; the frame animation keeps scale 1 and
        // no tag.
        EXPECT_EQ(effect->scaleX(), hierarchical ? 2 : 1);

        wait(0.9);
        // Nothing has ended after 0.9 seconds and both kinds have after 1.1, so each runs for
        // about one second.
        EXPECT_FALSE(parentAtEnd);
        wait(0.2);
        EXPECT_EQ(parentAtEnd, m_host);
        EXPECT_TRUE(m_host->children().empty());
    }
    // The frame animation played last, yet the last sound is still the one of the burst before it.
    EXPECT_THAT(Audio::shared().lastEffect(), EndsWith("sfx_burst.wav"));
    EXPECT_TRUE(DatModule::sharedDatModule().battleTextureNames.contains("effect/burst/burst"));
}

TEST_F(Effects, OneStaysOnItsLastFrameAndAnotherRepeatsWithoutCallingBack) {
    UtilTool::playEffectOn(m_host, "playerphoto_anim", {.end = EffectEnd::Stay, .onEnd = noting("stayed")});
    UtilTool::playEffectOn(m_host, "glow", {.end = EffectEnd::Repeat, .onEnd = noting("repeated")});
    wait(5);
    // Five seconds are enough for many rounds, yet the repeating effect never reports an end,
    // while the staying one reports exactly once.
    EXPECT_THAT(m_calls, ElementsAre("stayed"));
    const auto frames = UtilTool::getSpriteAnimteFrames("effect/playerphoto_anim/playerphoto_anim");
    ASSERT_EQ(frames.size(), 24U);
    EXPECT_EQ(m_host->childrenOfType<Sprite>().at(0)->frame(), frames.back());
    EXPECT_TRUE(m_host->childByTag(Tag::Effect)->hasActions());
}

TEST_F(Effects, MissingFilesStillSoundAndCallBackButARowWithoutAnAnimationDoesNothing) {
    allowMissing();
    addRow("none", "0", "0");
    addRow("lost", "effect/lost", "0");
    addRow("lost_frames", "effect/lost", "1");
    // "none" has no path at all, while the other two name a missing file, once for each outtype.
    // Those two still call back within 0.1 seconds.
    for (const char* id : {"none", "lost", "lost_frames"})
        UtilTool::playEffectOn(m_host, id, {.onEnd = noting(id)});
    EXPECT_TRUE(m_host->childrenOfType<Sprite>().empty());
    wait(0.1);
    EXPECT_THAT(m_calls, ElementsAre("lost", "lost_frames"));
    EXPECT_EQ(Audio::shared().effectsPlayed(), 2);
    EXPECT_TRUE(m_host->children().empty());

    auto* view = show(create<NUIEffectsView>(m_host));
    EXPECT_EQ(view->playSwfAnim("lost"), NUIEffectsView::kNoEffect);
    // The failed "lost" used up no place, so the burst gets the first tag.
    EXPECT_EQ(view->playSwfAnim("burst"), 20000);
}

TEST_F(Effects, TheViewReusesTagsAndCallsTheLatestCallback) {
    auto* view = show(create<NUIEffectsView>(m_host));
    // Tags start at 20000 and go up by 10. The last argument makes the glow repeat, so it holds
    // 20000 until it is stopped.
    EXPECT_EQ(view->playSwfAnim("glow", {}, noting("first"), 1, true), 20000);
    EXPECT_EQ(view->playSwfAnim("dust", {}, noting("second")), 20010);
    EXPECT_EQ(view->playSwfAnim("burst", {}, noting("third")), 20020);
    wait(3);
    // The view keeps one callback, which each new play replaces: dust and burst both end with
    // "third". The place of the dust, 20010, is then the lowest free one.
    EXPECT_THAT(m_calls, ElementsAre("third", "third"));
    EXPECT_EQ(view->playSwfAnim("dust", {}, noting("stopped")), 20010);

    view->stopAllEffects();
    wait(3);
    // Stopping drops the callback as well, so "stopped" is never noted and the count stays at 2.
    EXPECT_EQ(m_calls.size(), 2U);
    EXPECT_FALSE(view->childByTag(20000));
}

TEST_F(Effects, AFullViewPlaysNeitherAnimationNorSound) {
    auto* view = show(create<NUIEffectsView>(m_host));
    // These 32 take up every place. Dust is silent, so a count of zero sounds shows that the
    // refused burst did not play its own.
    for (int i = 0; i < 32; ++i) view->playSwfAnim("dust");
    EXPECT_EQ(view->playSwfAnim("burst"), NUIEffectsView::kNoEffect);
    EXPECT_EQ(Audio::shared().effectsPlayed(), 0);
}

TEST_F(Effects, ACallbackMayPlayTheNextEffectAndRemoveTheView) {
    auto* view = show(create<NUIEffectsView>(m_host));
    const EffectCallback leave(view, [view] { view->removeFromParent(); });
    // The first callback starts the stamp while the dust is ending, and the stamp's callback
    // removes the view that is still running it. Neither may upset the view's own handling of the
    // end.
    view->playSwfAnim("dust", {}, {view, [&] { view->playSwfAnim("stamp", {}, leave); }});
    wait(1);
    EXPECT_TRUE(isShown("NUIEffectsView HierarchicalSprite"));
    wait(1);
    EXPECT_FALSE(isShown("NUIEffectsView"));
}

}  // namespace
}  // namespace tarvo
