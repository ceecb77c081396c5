// A column of cells that scrolls up and down, with a knob that shows while it is touched.
#pragma once

#include "libs/UIExt/UxList.h"

namespace tarvo {

// The cells stand at the list's left edge, each with a gap of one padding above it.
class UxVList : public UxList {
public:
    UxVList();

    // The minimum shows the first cells and the maximum the last.
    float getContentPanePosYMin() const { return size().height - getContentPane()->size().height; }
    float getContentPanePosYMax() const;

    // On at first: a release settles on a cell.
    void setIsPagingEnabled(bool enabled) { m_pagingEnabled = enabled; }
    // Null leaves the list without a knob.
    void setKnobImage(Node* knob);

    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    Range scrollRange() const override { return {getContentPanePosYMin(), getContentPanePosYMax()}; }
    void makeRoomFor(Node& cell) override;
    float coordinateShowing(const Node& cell) const override;
    bool isOutOfView(const Rect& cell, const Rect& view) const override;
    bool acceptsTouches() const override { return isVisible() && isScrollEnabled(); }
    bool settlesOnCells() const override { return m_pagingEnabled; }
    void onGrabbed() override;
    void onReleased(Node* settledCell) override;
    void placeKnob();

    Ref<Node> m_knob;
    bool m_pagingEnabled = true;
};

}  // namespace tarvo
