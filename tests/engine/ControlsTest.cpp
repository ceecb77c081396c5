/*
 * Taps and drags at fixed points of a staged scene show how buttons, menu items, scroll views and
 * text fields share out touches and typed text. The fixture's helpers give a control a handler
 * that appends a name to one list, so a test reads there both who answered and in what order.
 * Tests about looks or focus ask the control itself.
 */
#include "engine/render/Texture.h"
#include "engine/scene/NineSlice.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextField.h"
#include "tests/engine/StageFixture.h"

namespace tarvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// kArea covers x 100 to 300 and y 100 to 160, so kInside lies in it and kOutside well clear of it.
constexpr Rect kArea{{100, 100}, {200, 60}};
constexpr Point kInside{150, 130};
constexpr Point kOutside{500, 500};

SpriteFrame* frameOf(int width, int height) {
    return create<SpriteFrame>(create<Texture>(Image(width, height, kWhite)));
}

class Controls : public StageFixture {
protected:
    ControlButton* button(const Rect& area, Node* parent = scene()) {
        auto* made = place(create<ControlButton>(), area, parent);
        made->addHandler([this](Object*, ControlEvent) { heard.emplace_back("button"); });
        return made;
    }

    MenuItem* item(const Rect& area, Node* menu, const std::string& name) {
        auto* made = place(create<MenuItem>(), area, menu);
        made->setHandler([this, name](Object*) { heard.push_back(name); });
        return made;
    }

    std::vector<std::string> heard;
};

TEST_F(Controls, AButtonReportsItsEventsAndDropsItsHighlightBeforeTheLast) {
    auto* pressed = place(create<ControlButton>(), kArea);
    std::vector<std::pair<int, bool>> events;
    for (auto kind : {ControlEvent::TouchDown, ControlEvent::DragInside, ControlEvent::TouchUpInside}) {
        // Each kind gets its own handler, which notes the event's number and the highlight at the
        // moment of the call.
        pressed->addHandler(
            [&](Object*, ControlEvent event) {
                events.emplace_back(static_cast<int>(event), pressed->isHighlighted());
            },
            kind);
    }
    drag(kInside, kInside + Point{40, 0}, 1);
    // The release at (190, 130) is still on the button. The numbers pin the enumerators' values,
    // and false in the last pair means the highlight is gone before the handler runs.
    EXPECT_THAT(events, ElementsAre(std::pair(1, true), std::pair(2, true), std::pair(32, false)));

    events.clear();
    drag(kInside, kOutside, 1);
    EXPECT_THAT(events, ElementsAre(std::pair(1, true)));
    EXPECT_FALSE(pressed->isHighlighted());
}

TEST_F(Controls, HiddenAndDisabledControlsLetTheTouchThrough) {
    button(kArea);
    auto* hidden = place(create<Node>(), {});
    hidden->setVisible(false);
    // This menu and its item are visible themselves; only the node above them is hidden.
    item(kArea, place(create<Menu>(), {}, hidden), "under a hidden node");
    auto* menu = place(create<Menu>(), {});
    item(kArea, menu, "disabled")->setEnabled(false);
    item(kArea, menu, "hidden")->setVisible(false);
    place(create<ControlButton>(), kArea)->setEnabled(false);
    place(create<ControlButton>(), kArea, hidden);
    tap(kInside);
    EXPECT_THAT(heard, ElementsAre("button"));

    // A live item over the same area takes the tap for itself: the list grows by one name, and the
    // button is not heard again.
    item(kArea, menu, "swallows");
    tap(kInside);
    EXPECT_THAT(heard, ElementsAre("button", "swallows"));
}

TEST_F(Controls, AMenusSelectionFollowsTheFinger) {
    auto* menu = place(create<Menu>(), {});
    item(kArea, menu, "first");
    item({{400, 100}, kArea.size}, menu, "second");
    // The release falls on the second item although the press was on the first. The next drag ends
    // on neither and adds nothing.
    drag(kInside, {450, 130});
    drag(kInside, kOutside);
    EXPECT_THAT(heard, ElementsAre("second"));
}

TEST_F(Controls, AHandlerMayRemoveItsOwnButton) {
    const Weak<ControlButton> doomed = button(kArea);
    frames(1);
    // The button leaves the tree while it is still calling this handler. The weak pointer does not
    // keep it alive, so it reads null a frame later.
    doomed->addHandler([&](Object*, ControlEvent) { doomed->removeFromParent(); }, ControlEvent::TouchDown);
    tap(kInside);
    frames(1);
    EXPECT_EQ(doomed.get(), nullptr);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Controls, AButtonIsDressedForItsStateAndFitsItsTitle) {
    auto* dressed = create<ControlButton>();
    SpriteFrame* normal = frameOf(120, 40);
    SpriteFrame* pressed = frameOf(10, 10);
    dressed->setBackgroundForState(normal, ControlState::Normal);
    dressed->setBackgroundForState(pressed, ControlState::Selected);
    dressed->setTitle("Reinforcements");
    dressed->setHighlighted(true);
    EXPECT_EQ(dressed->background()->frame(), pressed);
    // The pressed frame is only 10 by 10, yet the button keeps the size of its normal one.
    EXPECT_EQ(dressed->size(), Size(120, 40));
    EXPECT_LT(dressed->titleLabel()->size().width, 100);

    // No frame was set for the disabled state, so the normal one comes back, tinted, even though
    // the button is still marked as highlighted.
    dressed->setEnabled(false);
    EXPECT_EQ(dressed->background()->frame(), normal);
    EXPECT_NE(dressed->background()->color(), kWhite);
}

TEST_F(Controls, AnImageItemTakesItsNormalImagesSize) {
    auto* image = create<MenuItemImage>();
    image->setNormalFrame(frameOf(30, 20));
    image->setNormalFrame(frameOf(50, 40));
    EXPECT_EQ(image->size(), Size(50, 40));
    EXPECT_EQ(image->children().size(), 1u);
}

TEST_F(Controls, InAScrollViewTheyAreTappedOnlyWhereSeenAndADragOnThemScrolls) {
    auto* view = place(create<ScrollView>(), {{}, {300, 100}});
    view->setContentSize({1000, 100});
    // Of the button's x range 200 to 400 the view shows only 200 to 300, so the tap at 350 must
    // miss and the one at 250 must count.
    button({{200, 0}, {200, 50}}, view->container());
    item({{200, 51}, {200, 49}}, place(create<Menu>(), {}, view->container()), "item");

    for (const float y : {25.0f, 75.0f}) {
        tap({350, y});
        tap({250, y});
        drag({250, y}, {150, y});
        EXPECT_EQ(view->contentOffset().x, -100);
        // Scrolled back, the second round finds the item under the same points.
        view->setContentOffset({});
    }
    EXPECT_THAT(heard, ElementsAre("button", "item"));
}

TEST_F(Controls, OneTextFieldAtATimeHasTheKeyboard) {
    Keyboard& keyboard = Keyboard::shared();
    keyboard.setInputListener([this](std::optional<Rect> area) { heard.emplace_back(area ? "on" : "off"); });
    auto* first = place(create<TextField>("name", "", 20, kArea.size), kArea);
    auto* second = place(create<TextField>("", "", 20, kArea.size), {kOutside, kArea.size});
    EXPECT_EQ(first->displayedText(), "name");

    tap(kInside);
    keyboard.setComposition("guan");
    EXPECT_EQ(first->displayedText(), "guan");
    keyboard.insertText("关");
    // This composition is never committed, so moving to the other field drops it.
    keyboard.setComposition("yu");
    tap(kOutside + Point{5, 5});
    keyboard.insertText("b");
    EXPECT_EQ(first->displayedText(), "关");
    EXPECT_EQ(second->string(), "b");

    second->removeFromParent();
    keyboard.insertText("lost");
    EXPECT_EQ(second->string(), "b");
    // Going from field to field gives a second "on" with no "off" between them; only removing the
    // focused field gives "off".
    EXPECT_THAT(heard, ElementsAre("on", "on", "off"));
}

TEST_F(Controls, ALongTextShowsItsEnd) {
    auto* field = place(create<TextField>("", "", 20, kArea.size), kArea);
    field->setString(std::string(60, 'w') + "end");
    EXPECT_EQ(field->lineCount(), 1);
    // The front of the text is cut, while string() keeps all 60 + 3 characters.
    EXPECT_THAT(field->displayedText(), testing::EndsWith("wend"));
    EXPECT_EQ(field->string().size(), 63u);
}

}  // namespace
}  // namespace tarvo
