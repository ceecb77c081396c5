#include "libs/UIExt/UxMenu.h"

#include <cstdlib>

#include "base/Clock.h"
#include "engine/scene/Stage.h"
#include "libs/UIExt/UxDroppable.h"

namespace tarvo {
namespace {

constexpr int kLongestPressTravel = 20;
constexpr double kPressDelaySeconds = 0.045;

bool hasLeftThePress(const Touch& touch) {
    const Point travel = touch.location - touch.start;
    return std::abs(static_cast<int>(travel.x)) > kLongestPressTravel ||
           std::abs(static_cast<int>(travel.y)) > kLongestPressTravel;
}

// Hidden and disabled menus take drops too.
MenuItem* findDropTarget(const Node& parent, Point location, const Node* lifted) {
    for (Node* child : parent.children()) {
        if (child == lifted) continue;
        const auto* menu = as<UxMenu>(child);
        if (MenuItem* item = menu ? menu->itemAt(location) : nullptr; as<UxDroppable>(item)) return item;
        if (MenuItem* item = findDropTarget(*child, location, lifted)) return item;
    }
    return nullptr;
}

}  // namespace

bool UxMenu::onTouchBegan(const Touch& touch) {
    if (!isEnabled() || !isShown() || !Rect{{}, windowSize()}.contains(touch.location)) return false;
    m_pressedItem = itemAt(touch.location);
    if (!m_pressedItem) return false;
    if (m_pressDelayEnabled) {
        m_pressTime = Clock::steadySeconds();
        schedule(&UxMenu::checkPressDelay);
    } else {
        select(m_pressedItem);
    }
    return true;
}

void UxMenu::checkPressDelay() {
    if (Clock::steadySeconds() - m_pressTime <= kPressDelaySeconds) return;
    unschedule(&UxMenu::checkPressDelay);
    select(m_pressedItem);
}

void UxMenu::onTouchMoved(const Touch& touch) {
    if (m_drag) {
        m_drag->node->setPosition(touch.location);
    } else if (MenuItem* item = m_pressedItem; item && hasLeftThePress(touch)) {
        endPress();
        lift(*item, touch.location);
    }
}

void UxMenu::onTouchEnded(const Touch& touch) {
    const Ref<MenuItem> tapped = selectedItem();
    endPress();
    if (tapped) tapped->activate();
    if (m_drag) drop(touch.location);
}

void UxMenu::onChildRemoved(Node& child) {
    if (&child == m_pressedItem.get() || (m_drag && &child == m_drag->source.get())) abandonTouch();
}

void UxMenu::endPress() {
    if (m_pressDelayEnabled) unschedule(&UxMenu::checkPressDelay);
    m_pressedItem = nullptr;
    select(nullptr);
}

void UxMenu::lift(MenuItem& item, Point location) {
    auto* source = as<UxDroppable>(&item);
    const Ref<Node> node = source ? source->getDraggable() : nullptr;
    if (!node) return;
    m_drag = Drag{node, &item, node->position()};
    source->setDraggable(nullptr);
    node->setPosition(location);
    Stage::shared().scene()->addChild(node, kLiftedTag, kLiftedTag);
}

void UxMenu::drop(Point location) {
    // Taken out first: a filter that takes this menu off the stage must not end the drag twice.
    const Drag drag = *std::exchange(m_drag, std::nullopt);
    const Ref<MenuItem> target = findDropTarget(*Stage::shared().scene(), location, drag.node);
    if (target && as<UxDroppable>(target)->accept(as<UxDroppable>(drag.source), drag.node)) {
        drag.giveTo(*target);
    } else {
        drag.putBack();
    }
}

void UxMenu::abandonTouch() {
    endPress();
    if (m_drag) std::exchange(m_drag, std::nullopt)->putBack();
}

void UxMenu::Drag::giveTo(MenuItem& item) const {
    node->removeFromParent(Cleanup::No);
    node->setPosition(origin);
    as<UxDroppable>(&item)->setDraggable(node);
}

void UxMenu::Drag::putBack() const {
    // What the screen has put into the source meanwhile is newer than the lifted node.
    const Node* carried = as<UxDroppable>(source)->getDraggable();
    if (carried && carried != node.get()) {
        node->removeFromParent();
    } else {
        giveTo(*source);
    }
}

}  // namespace tarvo
