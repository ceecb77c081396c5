#include "engine/widgets/TableView.h"
#include "tests/engine/StageFixture.h"

namespace tarvo {
namespace {

using testing::ElementsAre;

constexpr Rect kView{{}, {200, 300}};

// Rows 100 high, which writes down what it is told.
struct Rows final : Node, TableViewDataSource, TableViewDelegate {
    int numberOfCellsInTableView(TableView*) override { return count; }
    Size tableCellSizeForIndex(TableView*, int) override { return {200, 100}; }
    TableViewCell* tableCellAtIndex(TableView* table, int) override {
        if (TableViewCell* spare = table->dequeueCell()) return spare;
        ++made;
        return create<TableViewCell>();
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->index()); }
    void tableCellWillRecycle(TableView*, TableViewCell* cell) override { recycled.push_back(cell->index()); }
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
    void scrollViewDidEnd(ScrollView*) override { ++ends; }

    int count = 0;
    int made = 0;
    int scrolls = 0;
    int ends = 0;
    std::vector<int> touched;
    std::vector<int> recycled;
};

class Scrolling : public StageFixture {
protected:
    Scrolling() {
        view->setDirection(ScrollDirection::Horizontal);
        view->setContentSize({1000, 300});
        view->setDelegate(rows);
    }

    TableView* table(int count) {
        view->removeFromParent();
        auto* made = place(create<TableView>(rows, kView.size), kView);
        made->setDelegate(rows);
        rows->count = count;
        made->reloadData();
        return made;
    }

    Rows* rows = place(create<Rows>(), {});
    ScrollView* view = place(create<ScrollView>(), kView);
};

TEST_F(Scrolling, AFlickGlidesOnAndItsEndComesAfterTheRelease) {
    drag({150, 50}, {50, 50}, 3);
    EXPECT_EQ(view->contentOffset(), Point(-100, 0));
    EXPECT_EQ(rows->ends, 0);
    settle();
    EXPECT_NEAR(view->contentOffset().x, -300, 1);
    EXPECT_EQ(rows->ends, 1);
}

TEST_F(Scrolling, AFingerThatRestsBeforeItLiftsThrowsNothing) {
    pull({150, 50}, {50, 50}, 3);
    frames(10);
    finger().end({50, 50});
    EXPECT_EQ(rows->ends, 0);
    settle();
    EXPECT_EQ(view->contentOffset().x, -100);
    EXPECT_EQ(rows->ends, 1);
}

TEST_F(Scrolling, ItStretchesBeyondItsLimitOnlyWhenItBounces) {
    drag({50, 50}, {150, 50});
    EXPECT_NEAR(view->contentOffset().x, 35, 0.01);
    settle();
    EXPECT_EQ(view->contentOffset().x, 0);

    view->setBounces(false);
    drag({50, 50}, {150, 50});
    EXPECT_EQ(view->contentOffset().x, 0);
}

TEST_F(Scrolling, ATapOrADragAcrossItsDirectionDoesNotScroll) {
    drag({150, 50}, {146, 50});
    drag({150, 50}, {100, 250});
    settle();
    EXPECT_EQ(rows->scrolls, 0);
}

TEST_F(Scrolling, AnOffsetSetInCodeEndsToo) {
    view->setTouchEnabled(false);
    view->setContentOffset({-200, 0}, 0.4f);
    frames(11);
    EXPECT_EQ(rows->ends, 0);
    frames(1);
    EXPECT_EQ(view->contentOffset().x, -200);
    EXPECT_EQ(rows->ends, 1);

    view->setContentOffset({});
    frames(1);
    EXPECT_EQ(rows->ends, 2);
}

TEST_F(Scrolling, ATableStartsAtTheTopAndRecyclesItsCells) {
    TableView* list = table(100);
    EXPECT_EQ(list->cellAtIndex(0)->boundsInWorld(), (Rect{{0, 200}, {200, 100}}));
    EXPECT_EQ(rows->made, 3);

    pull({50, 10}, {50, 560}, 20);
    finger().cancel();
    EXPECT_THAT(rows->recycled, ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(rows->made, 4);
    tap({50, 290});
    EXPECT_THAT(rows->touched, ElementsAre(5));
}

TEST_F(Scrolling, AReloadKeepsThePlaceAsFarAsTheRowsAllow) {
    TableView* list = table(20);
    list->setContentOffset(list->minOffset() + Point{0, 500});
    for (const auto& [count, topRow] : {std::pair{30, 5}, {6, 3}, {1, 0}}) {
        rows->count = count;
        list->reloadData();
        ASSERT_TRUE(list->cellAtIndex(topRow)) << count;
        EXPECT_EQ(list->cellAtIndex(topRow)->boundsInWorld().maxY(), 300) << count;
    }
}

TEST_F(Scrolling, ATableOutlivesItsDataSource) {
    TableView* list = table(20);
    rows->removeFromParent();
    frames(1);
    drag({50, 10}, {50, 290});
    list->reloadData();
    EXPECT_TRUE(list->container()->children().empty());
}

}  // namespace
}  // namespace tarvo
