// What both lists share: a pane of cells that follows the finger along one axis, is thrown and settles.
#pragma once

#include <cstdint>
#include <functional>

#include "libs/UIExt/UxUILayer.h"

namespace tarvo {

class Sprite;

class UxList : public UxUILayer {
public:
    ~UxList() override;

    // Adds a cell, which must have no parent, after the others.
    void appendChild(Node* cell);
    virtual void clear();
    Node* getContentPane() const { return m_contentPane; }

    // Used by the appends that follow.
    void setPadding(float padding) { m_padding = padding; }
    void setIsScrollEnabled(bool enabled) { m_scrollEnabled = enabled; }
    // Told of the cell that a release settles on.
    template <class Owner>
    void setCellReachedTarget(Owner* owner, void (Owner::*method)(Node* cell)) {
        m_cellReached = guarded(owner, method);
    }

    // Show the first or the last cells at once.
    void setScrollBegin();
    void setScrollEnd();

    // A repeating strip that scrolls behind the cells. Null takes it away.
    void setBackgroundImage(Sprite* image);

    void visit(Renderer& renderer, const Affine& parentToWorld) override;
    bool scrollsByTouch() const override { return m_scrollEnabled; }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    using Axis = float Point::*;

    // The pane's coordinates that show the first and the last cells.
    struct Range {
        float start;
        float end;

        float limit(float coordinate) const;
    };

    explicit UxList(Axis axis);

    float padding() const { return m_padding; }
    bool isScrollEnabled() const { return m_scrollEnabled; }
    void fitBackground();

    virtual Range scrollRange() const = 0;
    // Places the cell, which is not in the pane yet, and grows the pane for it.
    virtual void makeRoomFor(Node& cell) = 0;
    // The pane's coordinate that puts the cell first in view.
    virtual float coordinateShowing(const Node& cell) const = 0;
    virtual bool isOutOfView(const Rect& cell, const Rect& view) const = 0;

    virtual bool acceptsTouches() const { return true; }
    virtual bool settlesOnCells() const { return true; }
    virtual void onGrabbed() {}
    // The cell is null when the list settles on none.
    virtual void onReleased(Node* /*settledCell*/) {}
    virtual void onStartReached() {}
    virtual void onEndReached() {}

    void onEnter() override { setTouchEnabled(true); }

private:
    Point withCoordinate(Point point, float coordinate) const;
    float travel(const Touch& touch) const { return touch.location.*m_axis - touch.start.*m_axis; }
    float flickTarget(const Touch& touch) const;
    Node* nearestCell(float coordinate) const;
    void reportLimit(float target, float flick);

    Axis m_axis;
    Ref<Node> m_contentPane;
    Ref<Sprite> m_background;
    std::function<void(Node*)> m_cellReached;
    float m_padding = 0;
    bool m_scrollEnabled = true;
    bool m_touching = false;
    Point m_paneStart;
    std::int64_t m_touchStartMicroseconds = 0;
};

}  // namespace tarvo
