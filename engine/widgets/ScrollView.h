// A window onto a larger container, which follows the finger and glides on after a flick.
#pragma once

#include <vector>

#include "engine/core/WeakDelegate.h"
#include "engine/widgets/Viewport.h"

namespace tarvo {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual void scrollViewDidScroll(ScrollView*) {}
    // Comes in a frame after the release, or after an offset set in code has been reached.
    virtual void scrollViewDidEnd(ScrollView*) {}

protected:
    ~ScrollViewDelegate() = default;
};

enum class ScrollDirection { Horizontal, Vertical, Both };

// Its size is that of the view. A new one takes touches, clips, bounces and scrolls both ways.
class ScrollView : public Viewport {
public:
    // Without a container it gets an empty layer of the view's size.
    explicit ScrollView(Size viewSize = {}, Node* container = nullptr);

    // What scrolls; add the content to it. A new container replaces the old one, at offset (0, 0).
    Node* container() const { return m_container; }
    void setContainer(Node* container);
    Size contentSize() const { return m_container->size(); }
    void setContentSize(Size size) { m_container->setSize(size); }

    // Where the container's lower left corner lies in the view. Set in code, it is not limited.
    Point contentOffset() const { return m_container->position(); }
    void setContentOffset(Point offset, float seconds = 0);
    // Content smaller than the view rests at the top left.
    Point minOffset() const;
    Point maxOffset() const;

    void setDelegate(WeakDelegate<ScrollViewDelegate> delegate) { m_delegate = std::move(delegate); }
    void setDirection(ScrollDirection direction) { m_direction = direction; }
    void setBounces(bool bounces) { m_bounces = bounces; }
    bool isDragging() const { return m_gesture == Gesture::Dragging; }

    void setTouchEnabled(bool enabled) override;
    bool scrollsByTouch() const override { return isTouchEnabled(); }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    // Moves the container at once, and lets a drag in progress go on from there.
    void shiftContent(Point offset);
    Point limited(Point offset) const;

    virtual void onScrolled() {}
    // Whether the finger has stayed where it came down.
    bool isTap() const { return m_gesture == Gesture::Resting; }
    void onExit() override { release({}); }

private:
    // A finger that sets out across the scroll direction is after something else, such as a card.
    enum class Gesture { None, Resting, Dragging, Across };
    struct Sample {
        Point location;
        double time;
    };

    Point along(Point vector) const;
    void moveContainer(Point offset);
    void glideTo(Point offset, float seconds);
    void addSample(Point location);
    Point fingerVelocity() const;
    void release(Point velocity);

    Ref<Node> m_container;
    WeakDelegate<ScrollViewDelegate> m_delegate;
    ScrollDirection m_direction = ScrollDirection::Both;
    bool m_bounces = true;
    Gesture m_gesture = Gesture::None;
    Point m_offsetAtTouch;
    std::vector<Sample> m_samples;
};

}  // namespace tarvo
