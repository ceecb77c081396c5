// The whole road from content sources to pixels, on a small package of its own.
#include "engine/layout/LayoutLayer.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/resources/FileFinder.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextField.h"
#include "tests/support/Scenario.h"
#include "tests/support/system/Programs.h"

namespace tarvo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// A row that counts the taps on its button. The names given to bind() tie the nodes and the
// control of the layout to the members and the handler here.
class ProbeRow final : public LayoutLayer {
    void bind(Binder& b) override {
        b.member("m_count", m_count);
        b.control("onCount", &ProbeRow::onCount);
    }
    void onCount() { m_count->setString(std::to_string(++m_taps)); }

    Ref<Label> m_count;
    int m_taps = 0;
};

class Probe final : public LayoutLayer {
    void bind(Binder& b) override {
        b.member("m_list", m_list);
        b.member("m_content", m_content);
        b.member("m_fieldPane", m_fieldPane);
    }
    void onLayoutLoaded() override {
        // The content leaves its parent before the list takes it over; the Ref keeps it alive in
        // between.
        m_content->removeFromParent();
        m_list->setContainer(m_content);
        auto* field = create<TextField>("name", "", 24.0f, m_fieldPane->size());
        field->centerIn(m_fieldPane->size());
        m_fieldPane->addChild(field);
    }

    Ref<ScrollView> m_list;
    Ref<Layer> m_content;
    Ref<Layer> m_fieldPane;
};

class BakedLayout : public Scenario {
protected:
    // The package has to be baked before load() starts the program on it. If the tool fails, its
    // own error output is shown.
    void SetUp() override {
        options.withServer = false;
        options.package = home / "package/";
        const ProgramResult baked = runProgram(
            {buildPath("bin/tarvo-bake"), sourcePath("tests/scenarios/engine/content"), options.package});
        ASSERT_EQ(baked.status, 0) << baked.err;
        load();
    }

    // Also serves to begin again within a test. The classes are registered before read(), which
    // needs them to build the layout's nodes.
    void load() {
        start(nullptr);
        FileFinder::shared().setSearchPaths({"res_hd/", "res_hd/layout/"});
        LayoutLibrary::shared().addClass<Probe>();
        LayoutLibrary::shared().addClass<ProbeRow>();
        Stage::shared().replaceScene(create<Scene>());
        frame();
        show(LayoutLibrary::shared().read("probe", nullptr, windowSize()));
    }

    // Both taps hit the second row, as an index counts from 0. In the typed text \b takes back the
    // x and \n confirms.
    void play() {
        tap("#m_second #onCount");
        tap("ProbeRow[1] ControlButton");
        drag(Point{700, 390}, Point{700, 100});
        tap("TextField");
        type("Lü Bux\b\n");
        wait(1);
    }

    // Here y counts from the bottom and starts at 1, which is the picture's last row.
    Color pixelAt(int x, int y) {
        const Image image = picture();
        return image.at(x, image.height - y);
    }
};

TEST_F(BakedLayout, TakesTapsDragsAndTextAndShowsThem) {
    EXPECT_EQ(pixelAt(160, 530), (Color{255, 0, 0}));
    EXPECT_EQ(pixelAt(700, 300), kBlack);
    EXPECT_EQ(pixelAt(700, 500), kBlack) << "the list clips what lies above it";

    play();
    EXPECT_EQ(textOf("#m_first"), "0");
    EXPECT_EQ(textOf("@2 #m_count"), "2");
    EXPECT_EQ(textOf("TextField"), "Lü Bu");
    // The drag has brought other content to the point that was black before.
    EXPECT_EQ(pixelAt(700, 300), (Color{0, 0, 255}));
}

TEST_F(BakedLayout, TheSameInputGivesTheSamePicture) {
    const Image untouched = picture();
    play();
    const Image first = picture();
    load();
    play();
    EXPECT_TRUE(picture() == first);
    // Guards the comparison above: two equal pictures prove little if the input changed nothing.
    EXPECT_FALSE(untouched == first);
}

TEST_F(BakedLayout, SelectorsCountVisibleNodes) {
    // LayoutLayer counts four because a type also matches derived classes: three rows and the
    // Probe around them. A name must match whole, so Row finds nothing. An index picks among the
    // nodes that meet all other conditions: ProbeRow[-1] has the tag 3, yet ProbeRow[-1]@2 still
    // finds the row with the tag 2.
    const std::pair<const char*, std::size_t> cases[] = {
        {"ProbeRow", 3},         {"LayoutLayer", 4},    {"Layer Label#m_count", 3}, {"ProbeRow ProbeRow", 0},
        {"ProbeRow@2 \"0\"", 1}, {"ProbeRow[-1]@2", 1}, {"ProbeRow[3]", 0},         {"Row", 0},
    };
    for (const auto& [selector, count] : cases) EXPECT_EQ(findAll(selector).size(), count) << selector;
    EXPECT_EQ(find("ProbeRow[-1]")->tag(), 3);
    for (const char* malformed : {"", "#", "@x", "\"open", "Label[1", "]"}) {
        EXPECT_THROW(findAll(malformed), drive::DriveError) << malformed;
    }
}

TEST_F(BakedLayout, ATapThatCannotLandSaysWhy) {
    EXPECT_THAT([&] { tap("@3 #onCount"); }, ThrowsMessage<drive::DriveError>(HasSubstr("off screen")));
    // The message names the second row in the selectors' own notation: type, member name and tag.
    EXPECT_THAT([&] { tap("#m_third"); }, ThrowsMessage<drive::DriveError>(HasSubstr("ProbeRow#m_second@2")));
}

}  // namespace
}  // namespace tarvo
