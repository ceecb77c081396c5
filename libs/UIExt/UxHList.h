// A row of cells that scrolls sideways and settles on a cell, with an optional page indicator.
#pragma once

#include "libs/UIExt/UxList.h"

namespace tarvo {

// The cells touch each other and hang from the list's top edge; the padding shifts them all to the right.
class UxHList : public UxList {
public:
    UxHList() : UxList(&Point::x) {}

    void clear() override;
    // The minimum shows the last cells and the maximum the first.
    float getContentPanePosXMin() const;
    float getContentPanePosXMax() const { return 0; }

    // One image per cell along the bottom edge; the selected one stands for the cell last settled on.
    void setNormalAndSelectedImageInScrollBar(Node* normal, Node* selected);

    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    Range scrollRange() const override { return {getContentPanePosXMax(), getContentPanePosXMin()}; }
    void makeRoomFor(Node& cell) override;
    float coordinateShowing(const Node& cell) const override { return -cell.boundsInParent().minX(); }
    bool isOutOfView(const Rect& cell, const Rect& view) const override;
    void onReleased(Node* settledCell) override;
    void drawPageIndicator(Renderer& renderer, const Affine& toWorld);

    Ref<Node> m_normalImage;
    Ref<Node> m_selectedImage;
    Weak<Node> m_currentCell;
};

}  // namespace tarvo
