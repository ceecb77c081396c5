/*
 * Drags a card between the items of two menus and checks who holds it after a drop, a refusal, a
 * cancel or the removal of a menu or item. While it is dragged the card hangs on the scene under a
 * tag of its own and its source is empty. On release over the target a filter decides whether the
 * card stays there or goes home. Filters may change the menus while the drag is still being
 * settled, so several tests do so.
 */
#include "libs/UIExt/UxMenu.h"

#include "libs/UIExt/UxDroppableMenuItemImage.h"
#include "tests/engine/StageFixture.h"

namespace tarvo {
namespace {

constexpr Point kOnSource{50, 50};
constexpr Point kOnTarget{350, 50};
constexpr Point kNowhere{600, 600};
constexpr Point kCardPlace{7, 9};

struct Screen final : Node {
    // Leaves the answer to decide, which a test can swap for a lambda with side effects.
    bool filter(UxDroppable*, Node*, UxDroppable*) { return decide(); }
    void onCarried(UxDroppable* item, Node*) { carriers.push_back(item); }
    void onTapped() { ++taps; }

    std::function<bool()> decide = [] { return true; };
    std::vector<UxDroppable*> carriers;
    int taps = 0;
};

// A card in an item of one menu, and an empty item in another.
class DragMenu : public StageFixture {
protected:
    DragMenu() {
        card->setPosition(kCardPlace);
        source->setDraggable(card);
        source->setHandler(screen, &Screen::onTapped);
        source->setListener(screen, &Screen::onCarried);
        target->setListener(screen, &Screen::onCarried);
        target->setFilter(screen, &Screen::filter);
    }

    void expectCardIn(UxDroppableMenuItemImage* item) const {
        EXPECT_EQ(item->getDraggable(), card.get());
        EXPECT_EQ(card->parent(), item);
        // The uneven place {7, 9} shows that the card gets its old position back and is not merely
        // reset or centred.
        EXPECT_EQ(card->position(), kCardPlace);
    }

    static Node* lifted() { return scene()->childByTag(UxMenu::kLiftedTag); }

    // The order of these members matters: each item is placed into a menu declared above it, and
    // all of them exist before the constructor's body connects them.
    Screen* screen = place(create<Screen>(), {});
    UxMenu* sourceMenu = place(create<UxMenu>(), {});
    UxMenu* targetMenu = place(create<UxMenu>(), {});
    UxDroppableMenuItemImage* source =
        place(create<UxDroppableMenuItemImage>(), {{}, {100, 100}}, sourceMenu);
    UxDroppableMenuItemImage* target =
        place(create<UxDroppableMenuItemImage>(), {{300, 0}, {100, 100}}, targetMenu);
    // Held by a Ref, so that the card can still be examined after its item or menu has gone.
    Ref<Node> card = create<Node>();
};

TEST_F(DragMenu, TwentyPointsAreStillATapAndOneMoreLiftsTheCard) {
    // The limit applies to each axis alone: {20, -20} is about 28 points long and still a tap.
    drag(kOnSource, kOnSource + Point{20, -20});
    EXPECT_EQ(screen->taps, 1);

    pull(kOnSource, kOnSource + Point{0, 21}, 1);
    finger().move(kNowhere);
    EXPECT_EQ(lifted(), card.get());
    EXPECT_EQ(card->position(), kNowhere);
    EXPECT_EQ(source->getDraggable(), nullptr);

    finger().end(kNowhere);
    expectCardIn(source);
    EXPECT_EQ(screen->taps, 1);
    // The source's listener hears of the card's return as well.
    EXPECT_THAT(screen->carriers, testing::ElementsAre(source));
}

TEST_F(DragMenu, ACardIsRefusedAndThenDroppedEvenOnAHiddenMenu) {
    screen->decide = [] { return false; };
    drag(kOnSource, kOnTarget);
    expectCardIn(source);

    screen->decide = [] { return true; };
    targetMenu->setVisible(false);
    // The target is occupied, so the drop has to replace this node; one child remains.
    target->setDraggable(create<Node>());
    drag(kOnSource, kOnTarget);
    expectCardIn(target);
    EXPECT_EQ(target->children().size(), 1u);
    EXPECT_EQ(screen->carriers.back(), target);
}

TEST_F(DragMenu, AHiddenOrDisabledMenuStartsNoDrag) {
    sourceMenu->setEnabled(false);
    drag(kOnSource, kOnTarget);
    // Enabled again first, so that the second drag is stopped by the hidden state alone.
    sourceMenu->setEnabled(true);
    sourceMenu->setVisible(false);
    drag(kOnSource, kOnTarget);
    expectCardIn(source);
}

TEST_F(DragMenu, ACancelOrTheMenusLeavingPutsTheCardBack) {
    pull(kOnSource, kOnTarget, 2);
    finger().cancel();
    expectCardIn(source);

    pull(kOnSource, kOnTarget, 2);
    sourceMenu->removeFromParent();
    expectCardIn(source);
}

TEST_F(DragMenu, ACardWhoseSourceEndsDoesNotStayOnTheScene) {
    pull(kOnSource, kOnTarget, 2);
    source->removeFromParent();
    // A frame passes between the item's removal and the release, so the drag ends with no item to
    // return to.
    frames(1);
    finger().end(kOnTarget);
    EXPECT_EQ(card->parent(), nullptr);
    EXPECT_EQ(target->getDraggable(), nullptr);
}

TEST_F(DragMenu, AFilterMayRefillTheSource) {
    auto* replacement = place(create<Node>(), {}, screen);
    // The refused card finds its old place taken. The replacement stays, and the card must not be
    // left on the scene.
    screen->decide = [&] {
        source->setDraggable(replacement);
        return false;
    };
    drag(kOnSource, kOnTarget);
    EXPECT_EQ(source->getDraggable(), replacement);
    EXPECT_EQ(lifted(), nullptr);
}

TEST_F(DragMenu, AFilterMayRemoveBothMenus) {
    // Both menus leave the scene in the middle of the release that one of them started.
    screen->decide = [this] {
        sourceMenu->removeFromParent();
        targetMenu->removeFromParent();
        return false;
    };
    drag(kOnSource, kOnTarget);
    frames(1);
    EXPECT_EQ(card->parent(), nullptr);
}

TEST_F(DragMenu, WithThePressDelayOnlyAHeldTapCounts) {
    sourceMenu->setPressDelayEnabled(true);
    // A touch of one frame is too short for the delay; one of two frames counts.
    drag(kOnSource, kOnSource, 1);
    EXPECT_EQ(screen->taps, 0);
    drag(kOnSource, kOnSource, 2);
    EXPECT_EQ(screen->taps, 1);
}

}  // namespace
}  // namespace tarvo
