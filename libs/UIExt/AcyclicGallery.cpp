/*
 * Lays its nodes out on five slots and moves them all by one place at a time. A swipe or moveToTag
 * ends in moveAnimation, which starts the moves and updates the selected index; the delegate hears
 * of the new selection once the moves are over. Scale and drawing order follow from each node's x
 * alone, and a scheduled update refreshes them while nodes travel.
 */
#include "libs/UIExt/AcyclicGallery.h"

#include <cmath>

#include "base/Log.h"
#include "engine/actions/Actions.h"

namespace tarvo {
namespace {

constexpr int kSlots = 5;
constexpr int kMiddleSlot = 3;
constexpr float kMiddleScale = 0.95f;
constexpr float kEdgeScale = kMiddleScale / 2;
constexpr float kEdgeDegrees = 30;
// With the 30 degrees at the left edge, the angle runs from 30 through 90 in the middle to 150 at
// the right. The scale thus goes from 0.475 up to 0.95 and back.
constexpr float kSweepDegrees = 120;
constexpr float kRadiansPerDegree = 0.017453292f;
constexpr float kZPerScale = 100;
constexpr float kPileStep = 20;
constexpr float kMoveSeconds = 0.5f;
constexpr int kMoveTag = 100;

}  // namespace

bool AcyclicGallery::initWithNodeArray(Size viewSize, const std::vector<Node*>& nodes) {
    if (!Log::expect(!nodes.empty() && nodes.size() <= kSlots, "a gallery takes one to five nodes")) {
        return false;
    }
    for (Node* old : m_items) removeChild(old);
    setSize(viewSize);
    m_items.assign(nodes.begin(), nodes.end());
    // With an even count the left one of the two middle nodes is selected: four nodes give index 1
    // and occupy slots 2 to 5.
    m_selectedIndex = lastIndex() / 2;
    // Half the first node's width at edge scale: a node 200 wide gives 47.5.
    m_leftLimit = item(0)->size().width * kEdgeScale / 2;
    for (int index = 0; index <= lastIndex(); ++index) {
        item(index)->centerIn(viewSize);
        item(index)->setX(slotX(index - m_selectedIndex + kMiddleSlot));
        addChild(item(index));
    }
    updateItemScaleAndOrder();
    reportSelection();

    setSwallowsTouches(false);
    setTouchEnabled(true);
    schedule(&AcyclicGallery::updateItemScaleAndOrder);
    return true;
}

float AcyclicGallery::slotX(int slot) const {
    // Slots count from 1, so a width of 600 puts them at 100, 200, 300, 400 and 500.
    return static_cast<float>(slot) * size().width / (kSlots + 1);
}

float AcyclicGallery::getItemScaleSize(float x) const {
    return kMiddleScale * std::sin((x / size().width * kSweepDegrees + kEdgeDegrees) * kRadiansPerDegree);
}

void AcyclicGallery::updateItemScaleAndOrder() {
    for (Node* each : m_items) {
        const float scale = getItemScaleSize(each->position().x);
        each->setScale(scale);
        each->setZOrder(static_cast<int>(scale * kZPerScale));
    }
}

void AcyclicGallery::moveToTag(int tag) {
    const Node* wanted = childByTag(tag);
    if (!wanted || m_items.empty() || wanted == item(m_selectedIndex)) return;
    const bool liesRight = wanted->position().x > item(m_selectedIndex)->position().x;
    // One more than the limit, so the step passes moveAnimation's test for the shortest swipe. An
    // item on the right needs a leftward, negative distance.
    moveAnimation(liesRight ? -(m_leftLimit + 1) : m_leftLimit + 1);
}

bool AcyclicGallery::onTouchBegan(const Touch& touch) {
    return isVisible() && !m_items.empty() && containsWorldPoint(touch.location);
}

void AcyclicGallery::onTouchEnded(const Touch& touch) {
    if (isVisible()) moveAnimation(fromWorld(touch.location).x - fromWorld(touch.start).x);
}

void AcyclicGallery::moveAnimation(float distance) {
    const bool left = distance < 0;
    const int next = m_selectedIndex + (left ? 1 : -1);
    if (distance == 0 || std::abs(distance) < m_leftLimit || next < 0 || next > lastIndex()) return;
    // The last node's tagged action stands for the whole move, so a new swipe is ignored until it
    // ends.
    if (item(lastIndex())->hasAction(kMoveTag)) return;

    for (int index = 0; index <= lastIndex(); ++index) {
        const Point target{caculateMoveTo(left, index), item(index)->position().y};
        Action* move = Act::moveTo(kMoveSeconds, target)->eased(Ease::exponentialInOut);
        // Only the last node carries the report, so the delegate hears once per move.
        Action* report = index == lastIndex() ? Act::call(this, &AcyclicGallery::reportSelection) : nullptr;
        item(index)->runAction(Act::sequence({move, report}), kMoveTag);
    }
    // Changed after the loop, because caculateMoveTo counts slots from the old selection.
    m_selectedIndex = next;
}

// A node that would leave the five slots is parked in a pile at that edge.
float AcyclicGallery::caculateMoveTo(bool left, int index) const {
    // With five nodes, index 2 selected and a move to the left, node 0 gets slot 0 and is parked,
    // while node 1 gets slot 1.
    const int slot = index - m_selectedIndex + kMiddleSlot + (left ? -1 : 1);
    if (slot < 1) return m_leftLimit + kPileStep * static_cast<float>(index);
    if (slot <= kSlots) return slotX(slot);
    return size().width - m_leftLimit - kPileStep * static_cast<float>(lastIndex() - index);
}

void AcyclicGallery::reportSelection() {
    if (m_delegate) m_delegate->onGalleryItemSelected(item(m_selectedIndex), this);
}

}  // namespace tarvo
