#include "libs/UIExt/UxList.h"

#include <algorithm>
#include <cmath>

#include "base/Clock.h"
#include "base/Log.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace tarvo {
namespace {

constexpr float kRubberBand = 0.3f;
constexpr float kFlickReachSeconds = 0.2f;
constexpr float kSettleSeconds = 0.5f;
constexpr float kSettleEaseRate = 2;
constexpr int kBackgroundZ = -100;
// So far beyond each end of the pane that the rubber band never uncovers it.
constexpr float kBackgroundOverhang = 1024;

}  // namespace

float UxList::Range::limit(float coordinate) const {
    return std::clamp(coordinate, std::min(start, end), std::max(start, end));
}

UxList::UxList(Axis axis) : m_axis(axis), m_contentPane(createRef<Node>()) {
    addChild(m_contentPane);
    setTouchEnabled(true);
}

UxList::~UxList() = default;

void UxList::appendChild(Node* cell) {
    if (!Log::expect(cell && !cell->parent(), "Child to be appended could not have a parent!")) return;
    makeRoomFor(*cell);
    m_contentPane->addChild(cell);
}

void UxList::clear() {
    // A settle still under way would carry the next cells off to where the old ones were going.
    m_contentPane->stopAllActions();
    m_contentPane->removeAllChildren();
    m_contentPane->setPosition({});
    m_contentPane->setSize({});
    m_touching = false;
}

Point UxList::withCoordinate(Point point, float coordinate) const {
    point.*m_axis = coordinate;
    return point;
}

void UxList::setScrollBegin() {
    m_contentPane->stopAllActions();
    m_contentPane->setPosition(withCoordinate({}, scrollRange().start));
}

void UxList::setScrollEnd() {
    m_contentPane->stopAllActions();
    m_contentPane->setPosition(withCoordinate({}, scrollRange().end));
}

void UxList::setBackgroundImage(Sprite* image) {
    if (image == m_background) return;
    removeChild(m_background, Cleanup::No);
    m_background = image;
    if (!image) return;
    image->setRotation(0);
    image->setScale(1);
    image->setAnchor({});
    image->setRepeating(true);
    addChild(image, kBackgroundZ);
    fitBackground();
}

void UxList::fitBackground() {
    if (!m_background) return;
    const Point pane{m_contentPane->size().width, m_contentPane->size().height};
    const Point strip = withCoordinate({size().width, size().height}, pane.*m_axis + 2 * kBackgroundOverhang);
    m_background->setTextureRect({{}, {strip.x, strip.y}});
}

void UxList::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible()) return;
    if (m_background) {
        m_background->setPosition(m_contentPane->position() - withCoordinate({}, kBackgroundOverhang));
    }
    if (getIsClippingEnabled()) {
        const Rect view = worldBoundingBox();
        const Affine paneToWorld = m_contentPane->toWorld();
        for (Node* cell : m_contentPane->children()) {
            const bool shown = !isOutOfView(paneToWorld.bounds(cell->boundsInParent()), view);
            if (shown != cell->isVisible()) cell->setVisible(shown);
        }
    }
    UxUILayer::visit(renderer, parentToWorld);
}

bool UxList::onTouchBegan(const Touch& touch) {
    m_touching = acceptsTouches() && worldBoundingBox().contains(touch.location);
    if (!m_touching) return false;
    m_contentPane->stopAllActions();
    m_paneStart = m_contentPane->position();
    m_touchStartMicroseconds = Clock::microseconds();
    onGrabbed();
    return true;
}

void UxList::onTouchMoved(const Touch& touch) {
    if (!m_touching || !m_scrollEnabled) return;
    const float start = m_paneStart.*m_axis;
    float moved = travel(touch);
    if (const float inside = scrollRange().limit(start + moved); inside != start + moved) {
        const float free = std::trunc(inside - start);
        moved = free + (moved - free) * kRubberBand;
    }
    m_contentPane->setPosition(withCoordinate(m_paneStart, start + moved));
}

void UxList::onTouchEnded(const Touch& touch) {
    if (!m_touching || !m_scrollEnabled) return;
    const float flick = flickTarget(touch);
    Node* cell = settlesOnCells() ? nearestCell(flick) : nullptr;
    const float wanted = cell ? coordinateShowing(*cell) : flick;
    onReleased(cell);
    if (cell && m_cellReached) m_cellReached(cell);

    const float target = scrollRange().limit(wanted);
    reportLimit(target, flick);
    const Point destination = withCoordinate(m_contentPane->position(), target);
    m_contentPane->runAction(Act::moveTo(kSettleSeconds, destination)->eased(Ease::out(kSettleEaseRate)));
}

float UxList::flickTarget(const Touch& touch) const {
    const float seconds = static_cast<float>(Clock::microseconds() - m_touchStartMicroseconds) / 1e6f;
    const float speed = seconds > 0 ? travel(touch) / seconds : 0;
    return m_contentPane->position().*m_axis + speed * kFlickReachSeconds;
}

Node* UxList::nearestCell(float coordinate) const {
    const auto distance = [&](const Node* cell) { return std::abs(coordinateShowing(*cell) - coordinate); };
    const auto& cells = m_contentPane->children();
    const auto nearest = std::min_element(
        cells.begin(), cells.end(), [&](const Node* a, const Node* b) { return distance(a) < distance(b); });
    return nearest == cells.end() ? nullptr : nearest->get();
}

void UxList::reportLimit(float target, float flick) {
    const Range range = scrollRange();
    bool atStart = target == range.start;
    bool atEnd = target == range.end;
    if (atStart && atEnd) {
        // A pane that cannot scroll is at both limits, so the flick decides: left or up counts as the start.
        const float leftOrUp = m_axis == &Point::x ? target - flick : flick - target;
        atStart = leftOrUp > 0;
        atEnd = leftOrUp < 0;
    }
    if (atStart) onStartReached();
    if (atEnd) onEndReached();
}

}  // namespace tarvo
