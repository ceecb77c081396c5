/*
 * Drives a horizontal and a vertical list with simulated touches and checks where the content pane
 * settles, what the list reports and which pixels it draws. The lists are filled with equal cells
 * tagged by index, so the pane's lower limit is plain arithmetic: the list's size minus that of
 * its content. A flick waits for the pane to come to rest before a test reads its position. Lists
 * of one test share a scene, so a single touch can reach several of them.
 */
#include "base/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "libs/UIExt/UxHList.h"
#include "libs/UIExt/UxVList.h"
#include "tests/engine/StageFixture.h"

namespace tarvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};
// Over this many frames the throw is as long as the drag itself.
constexpr int kDoublingFrames = 6;

// Makes itself the listener for its own cells and logs that callback and the two virtual ones in
// one vector, so that their order can be checked.
template <class List>
struct Watched final : List {
    bool init() override {
        // The base class depends on the template argument, so its setter is only found through
        // this->.
        this->setCellReachedTarget(this, &Watched::onCellReached);
        return true;
    }
    void onCellReached(Node* cell) { heard.push_back("cell " + std::to_string(cell->tag())); }
    void onStartReached() override { heard.emplace_back("start"); }
    void onEndReached() override { heard.emplace_back("end"); }
    // Empties the log as well, so each call returns just what happened since the one before.
    std::vector<std::string> events() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

class Lists : public StageFixture {
protected:
    static void fill(UxList* list, int count, Size cellSize) {
        for (int index = 0; index < count; ++index) {
            auto* cell = create<ColorLayer>(kRed, cellSize);
            cell->centerIn({});
            cell->setTag(index);
            list->appendChild(cell);
        }
    }

    static Watched<UxHList>* row(int count = 3, float padding = 0) {
        auto* list = place(create<Watched<UxHList>>(), {{}, {400, 100}});
        list->setPadding(padding);
        fill(list, count, {150, 80});
        return list;
    }

    static Watched<UxVList>* column(int count = 4) {
        auto* list = place(create<Watched<UxVList>>(), {{}, {200, 300}});
        list->setPadding(10);
        fill(list, count, {200, 100});
        return list;
    }

    static Point pane(const UxList* list) { return list->getContentPane()->position(); }
    static Node* cell(const UxList* list, int tag) { return list->getContentPane()->childByTag(tag); }

    // The finger covers half of throwBy and the throw the other half: {-60, 0} is 30 points of
    // dragging and 30 of coasting.
    static void flick(Point throwBy) {
        const Point from{100, 50};
        drag(from, from + throwBy * 0.5f, kDoublingFrames);
        settle();
    }

    static Color pixel(int x, int y) {
        Renderer::shared().useMemory();
        frames(1);
        const Image picture = Renderer::shared().picture();
        // The picture's rows count from the top, while y counts from the bottom.
        return picture.at(x, picture.height - 1 - y);
    }
};

TEST_F(Lists, ARowsPaddingShiftsItsCellsButNotItsPane) {
    auto* list = row(3, 5);
    // The padding is added once, not per cell: cell 2 starts at 5 + 2 * 150 = 305. The limit stays
    // 400 - 450 = -50.
    EXPECT_EQ(cell(list, 0)->boundsInWorld().origin, Point(5, 20));
    EXPECT_EQ(cell(list, 2)->boundsInWorld().origin, Point(305, 20));
    EXPECT_EQ(list->getContentPanePosXMin(), -50);
}

TEST_F(Lists, ARowSettlesOnTheNearestCellWithinItsLimits) {
    auto* list = row();
    // -60 is nearer to cell 0 at 0 than to cell 1 at -150.
    flick({-60, 0});
    EXPECT_EQ(pane(list).x, 0);
    EXPECT_THAT(list->events(), ElementsAre("cell 0", "start"));
    // Cell 1 would need -150, but the limit stops the pane at -50, so the end is reported too.
    flick({-100, 0});
    EXPECT_EQ(pane(list).x, -50);
    EXPECT_THAT(list->events(), ElementsAre("cell 1", "end"));
}

TEST_F(Lists, AColumnPagesOrStopsWhereItIsThrown) {
    auto* list = column();
    // Four cells of 100 with a padding of 10 each are 440 high, and 300 - 440 = -140 shows the top
    // of the content.
    EXPECT_EQ(pane(list).y, -140);
    EXPECT_EQ(cell(list, 0)->boundsInWorld().maxY(), 290);
    // The throw leads to -50. Cells are 110 apart, so the nearest stop is -140 + 110 = -30.
    flick({0, 90});
    EXPECT_EQ(pane(list).y, -30);
    EXPECT_THAT(list->events(), ElementsAre("cell 1"));

    list->setIsPagingEnabled(false);
    flick({0, -50});
    EXPECT_NEAR(pane(list).y, -80, 0.01);
    EXPECT_THAT(list->events(), IsEmpty());
}

TEST_F(Lists, TheRubberBandHoldsAfterACancelUntilTheNextRelease) {
    auto* list = column();
    // A pull of 100 points past the limit of -140 moves the pane by only 30.
    pull({100, 200}, {100, 100}, 4);
    finger().cancel();
    settle();
    EXPECT_FLOAT_EQ(pane(list).y, -170);
    tap({100, 100});
    settle();
    EXPECT_EQ(pane(list).y, -140);
}

TEST_F(Lists, AReleaseWithNoElapsedTimeThrowsNothing) {
    auto* list = column();
    list->setIsPagingEnabled(false);
    // No frame passes between these calls, so there is no time to take a speed from. The pane
    // keeps just the 40 points of the drag.
    finger().begin({100, 50});
    finger().move({100, 90});
    finger().end({100, 90});
    settle();
    EXPECT_EQ(pane(list).y, -100);
}

TEST_F(Lists, WhenNothingCanScrollTheFlickNamesTheLimit) {
    auto* shortRow = row(1);
    auto* shortColumn = column(1);
    // The contents, 150 of 400 wide and 110 of 300 high, fit into their lists. Each diagonal flick
    // reaches both lists, and they name opposite limits for it.
    flick({-40, -40});
    flick({40, 40});
    EXPECT_THAT(shortRow->events(), ElementsAre("cell 0", "start", "cell 0", "end"));
    EXPECT_THAT(shortColumn->events(), ElementsAre("cell 0", "end", "cell 0", "start"));
}

TEST_F(Lists, HiddenLockedAndMissedListsStayPut) {
    auto* hidden = column();
    hidden->setVisible(false);
    auto* locked = row();
    locked->setIsScrollEnabled(false);
    auto* missed = column();
    missed->setX(500);
    flick({-200, 200});
    EXPECT_EQ(pane(hidden).y, -140);
    EXPECT_EQ(pane(locked).x, 0);
    EXPECT_EQ(pane(missed).y, -140);
}

TEST_F(Lists, RefillingInMidThrowShowsTheFirstCells) {
    auto* list = column(20);
    drag({100, 10}, {100, 290}, 2);
    frames(2);
    // The throw is still running here, and it must not carry the new, shorter content away from
    // its top.
    list->clear();
    fill(list, 4, {200, 100});
    settle();
    EXPECT_EQ(pane(list).y, -140);
}

TEST_F(Lists, ACellWithAParentIsNotAppended) {
    auto* list = column();
    const int before = Log::failedAssertions();
    list->appendChild(cell(list, 0));
    list->appendChild(nullptr);
    EXPECT_EQ(Log::failedAssertions(), before + 2);
    EXPECT_EQ(list->getContentPanePosYMin(), -140);
}

TEST_F(Lists, ClippingCutsCellsAtTheEdgeAndHidesThoseBeyond) {
    auto* list = row(5);
    // This point lies in cell 2, which spans 300 to 450, but beyond the list's width of 400.
    EXPECT_EQ(pixel(420, 50), kRed);
    list->setIsClippingEnabled(true);
    EXPECT_EQ(pixel(390, 50), kRed);
    EXPECT_NE(pixel(420, 50), kRed);
    EXPECT_FALSE(cell(list, 4)->isVisible());

    list->setScrollEnd();
    frames(1);
    EXPECT_FALSE(cell(list, 0)->isVisible());
    EXPECT_TRUE(cell(list, 4)->isVisible());
}

TEST_F(Lists, TheKnobShowsThePlaceWhileTheListIsHeld) {
    auto* knob = create<ColorLayer>(kBlue, Size{10, 100});
    column()->setKnobImage(knob);
    // 70 points are half of the 140 that the pane can scroll, so the knob stands halfway along its
    // own way of 300 - 100 = 200.
    pull({100, 50}, {100, 120}, 10);
    frames(1);
    EXPECT_EQ(knob->position(), Point(190, 100));
    EXPECT_EQ(knob->opacity(), 255);
    finger().end({100, 120});
    settle();
    EXPECT_EQ(knob->opacity(), 0);
}

TEST_F(Lists, TheBackgroundStillCoversAStretchedList) {
    auto* list = row();
    list->setBackgroundImage(create<Sprite>(create<Texture>(Image(64, 64, kBlue))));
    // The stretch moves the cells to the right and uncovers the list's left edge, where the
    // background has to show.
    pull({100, 50}, {400, 50}, 1);
    EXPECT_EQ(pixel(40, 50), kBlue);
}

TEST_F(Lists, ThePageIndicatorMarksTheCellSettledOn) {
    auto* list = row();
    list->setNormalAndSelectedImageInScrollBar(create<Sprite>(create<Texture>(Image(10, 10, kWhite))),
                                               create<Sprite>(create<Texture>(Image(10, 10, kBlue))));
    flick({-100, 0});
    // The dots are centred on the list's middle at 200, so the second of three, for cell 1, is the
    // blue one.
    EXPECT_EQ(pixel(184, 5), kWhite);
    EXPECT_EQ(pixel(200, 5), kBlue);
}

}  // namespace
}  // namespace tarvo
