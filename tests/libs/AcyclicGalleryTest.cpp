#include "libs/UIExt/AcyclicGallery.h"

#include "tests/engine/StageFixture.h"

namespace tarvo {
namespace {

using testing::ElementsAre;

struct Listener final : Node, AcyclicGalleryDelegate {
    void onGalleryItemSelected(Node* item, AcyclicGallery*) override { selections.push_back(item->tag()); }

    std::vector<int> selections;
};

// 600 wide, with cards whose piles lie 95 from its edges.
class Carousel : public StageFixture {
protected:
    void show(int count) {
        std::vector<Node*> cards;
        for (int tag = 0; tag < count; ++tag) {
            cards.push_back(create<Node>());
            cards.back()->setSize({400, 300});
            cards.back()->setTag(tag);
        }
        gallery->setAGalleryDelegate(listener);
        ASSERT_TRUE(gallery->initWithNodeArray({600, 400}, cards));
    }

    std::vector<float> places() const {
        std::vector<float> xs;
        for (const Node* card : gallery->getGalleryItems()) xs.push_back(card->position().x);
        return xs;
    }

    static void swipe(float distance, int times = 1) {
        while (times-- > 0) {
            drag({300, 200}, {300 + distance, 200}, 1);
            settle();
        }
    }

    Listener* listener = place(create<Listener>(), {});
    AcyclicGallery* gallery = place(create<AcyclicGallery>(), {});
};

TEST_F(Carousel, TheMiddleCardStartsLargestAndInFront) {
    show(5);
    EXPECT_THAT(places(), ElementsAre(100, 200, 300, 400, 500));
    EXPECT_NEAR(gallery->childByTag(0)->scaleX(), 0.728, 0.001);
    EXPECT_NEAR(gallery->children().back()->scaleX(), 0.95, 0.001);
    EXPECT_THAT(listener->selections, ElementsAre(2));

    show(2);
    EXPECT_THAT(places(), ElementsAre(300, 400));
}

TEST_F(Carousel, ASwipeMovesOnePlaceAndIsReportedWhenItEnds) {
    show(5);
    swipe(-94);
    drag({700, 200}, {300, 200});
    drag({300, 200}, {200, 200}, 1);
    drag({300, 200}, {200, 200}, 1);
    frames(13);
    EXPECT_THAT(listener->selections, ElementsAre(2));
    settle();
    EXPECT_THAT(places(), ElementsAre(95, 100, 200, 300, 400));
    EXPECT_THAT(listener->selections, ElementsAre(2, 3));
    EXPECT_EQ(gallery->children().back()->tag(), 3);
}

TEST_F(Carousel, CardsPileUpAtTheEndsAndNeverWrapAround) {
    show(5);
    swipe(-100, 3);
    EXPECT_THAT(places(), ElementsAre(95, 115, 100, 200, 300));
    swipe(100, 5);
    EXPECT_THAT(places(), ElementsAre(300, 400, 500, 485, 505));
    gallery->moveToTag(4);
    settle();
    EXPECT_THAT(listener->selections, ElementsAre(2, 3, 4, 3, 2, 1, 0, 1));
}

}  // namespace
}  // namespace tarvo
