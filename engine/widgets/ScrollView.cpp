/*
 * Turns a finger's travel into a position of the container and ends each gesture with a glide or a
 * bare report. A touch rests until it has gone far enough to count as a drag or as a move across
 * the scroll direction, and that choice holds until the release. Drags and glides both move the
 * content through moveContainer(), which informs the subclass first and the delegate second.
 * Glides run under one action tag, so a new touch or a shift from code stops the one in progress.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

#include "base/Clock.h"
#include "engine/actions/Actions.h"

namespace tarvo {
namespace {

constexpr int kGlideTag = 0x5C01;
constexpr float kDragThreshold = 8;
constexpr float kRubberBand = 0.35f;
constexpr double kVelocityWindowSeconds = 0.1;
constexpr double kShortestFlickSeconds = 0.01;
constexpr float kGlideSeconds = 0.6f;
// A cubic glide of this reach starts at the finger's speed.
constexpr float kFlickReachSeconds = kGlideSeconds / 3;

float cubicOut(float t) {
    return 1 - (1 - t) * (1 - t) * (1 - t);
}

}  // namespace

ScrollView::ScrollView(Size viewSize, Node* container) {
    setSize(viewSize);
    setClipsToBounds(true);
    Viewport::setTouchEnabled(true);
    setContainer(container);
}

void ScrollView::setContainer(Node* container) {
    removeChild(m_container);
    m_container = container;
    if (!container) {
        m_container = createRef<Layer>();
        m_container->setSize(size());
    }
    m_container->setAnchor({});
    m_container->setPosition({});
    addChild(m_container);
}

void ScrollView::setContentOffset(Point offset, float seconds) {
    // The content moves at once here. The glideTo() that follows then has no tween and serves to
    // report the end to the delegate.
    if (seconds <= 0) shiftContent(offset);
    glideTo(offset, seconds);
}

Point ScrollView::minOffset() const {
    // With a view 300 high, content of 1000 gives a lowest y of -700, which shows its top, and a
    // highest of 0, which shows its bottom. Content of 200 gives 100 for both, so it is pinned to
    // the top.
    return {std::min(size().width - contentSize().width, 0.0f), size().height - contentSize().height};
}

Point ScrollView::maxOffset() const {
    return {0, std::max(minOffset().y, 0.0f)};
}

Point ScrollView::along(Point vector) const {
    return {m_direction == ScrollDirection::Vertical ? 0 : vector.x,
            m_direction == ScrollDirection::Horizontal ? 0 : vector.y};
}

Point ScrollView::limited(Point offset) const {
    const Point low = minOffset();
    const Point high = maxOffset();
    const Point inside{std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y)};
    // Clamps the scroll direction alone; the other coordinate passes through as it came.
    return offset - along(offset) + along(inside);
}

void ScrollView::shiftContent(Point offset) {
    stopAction(kGlideTag);
    // Has to precede the move, while contentOffset() is still the old one. The drag's base shifts
    // by the same step, so the next finger move does not throw the content back.
    m_offsetAtTouch += offset - contentOffset();
    moveContainer(offset);
}

void ScrollView::moveContainer(Point offset) {
    // An unchanged offset informs nobody, so whoever relies on onScrolled() after a change of size
    // must act itself.
    if (offset == contentOffset()) return;
    m_container->setPosition(offset);
    onScrolled();
    if (m_delegate) m_delegate->scrollViewDidScroll(this);
}

void ScrollView::glideTo(Point offset, float seconds) {
    const auto step = [this, from = contentOffset(), offset](Node&, float progress) {
        // Written from the target backwards, so that a progress of 1 lands on the offset exactly,
        // without a rounding error.
        moveContainer(offset + (from - offset) * (1 - progress));
    };
    const auto reportEnd = [this] {
        if (m_delegate) m_delegate->scrollViewDidEnd(this);
    };
    Action* glide = seconds > 0 ? Act::tween(seconds, step)->eased(cubicOut) : nullptr;
    stopAction(kGlideTag);
    runAction(Act::sequence({glide, Act::call(this, reportEnd)}), kGlideTag);
}

void ScrollView::setTouchEnabled(bool enabled) {
    if (!enabled) release({});
    Viewport::setTouchEnabled(enabled);
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!isShownAt(*this, touch.location)) return false;
    stopAction(kGlideTag);
    m_gesture = Gesture::Resting;
    m_offsetAtTouch = contentOffset();
    m_samples.clear();
    addSample(touch.location);
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    addSample(touch.location);
    const Point travel = fromWorld(touch.location) - fromWorld(touch.start);
    if (m_gesture == Gesture::Resting && travel.length() > kDragThreshold) {
        // In a vertical view a travel of (6, 7) becomes a drag and (7, 6) goes across. When both
        // directions scroll, nothing is left over across, so it is a drag.
        const bool across = (travel - along(travel)).length() > along(travel).length();
        m_gesture = across ? Gesture::Across : Gesture::Dragging;
    }
    if (!isDragging()) return;
    const Point wanted = m_offsetAtTouch + along(travel);
    const Point inside = limited(wanted);
    // Past the limit the content follows at 0.35 of the finger: 40 units too far show as 14.
    moveContainer(m_bounces ? inside + (wanted - inside) * kRubberBand : inside);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    addSample(touch.location);
    release(isDragging() ? fingerVelocity() : Point{});
}

void ScrollView::onTouchCancelled(const Touch&) {
    release({});
}

void ScrollView::addSample(Point location) {
    const double now = Clock::steadySeconds();
    // A finger that rests before it lifts leaves only the sample of the lift itself, and so gives
    // no flick.
    std::erase_if(m_samples, [now](const Sample& old) { return now - old.time > kVelocityWindowSeconds; });
    m_samples.push_back({fromWorld(location), now});
}

Point ScrollView::fingerVelocity() const {
    const double seconds = m_samples.back().time - m_samples.front().time;
    // Also covers a single sample, whose duration of zero would be divided by below.
    if (seconds < kShortestFlickSeconds) return {};
    return (m_samples.back().location - m_samples.front().location) * static_cast<float>(1 / seconds);
}

void ScrollView::release(Point velocity) {
    // The exchange makes a second release harmless, such as onExit() after the touch has ended. A
    // mere tap goes on from here too, since its touch may have stopped a glide outside the limits.
    if (std::exchange(m_gesture, Gesture::None) == Gesture::None) return;
    // A handler of this same touch may have sent the content somewhere already.
    if (hasAction(kGlideTag)) return;
    // At 600 units a second the target lies 600 * 0.2 = 120 units further on, before the limits
    // cut it.
    const Point target = limited(contentOffset() + along(velocity) * kFlickReachSeconds);
    glideTo(target, target == contentOffset() ? 0 : kGlideSeconds);
}

}  // namespace tarvo
