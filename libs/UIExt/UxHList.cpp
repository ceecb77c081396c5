#include "libs/UIExt/UxHList.h"

#include <algorithm>

#include "base/Log.h"

namespace tarvo {
namespace {

constexpr float kIndicatorSpacing = 1.618f;  // in widths of the image
constexpr Point kIndicatorAnchor{0.5, 0};

}  // namespace

void UxHList::clear() {
    UxList::clear();
    m_currentCell = nullptr;
}

float UxHList::getContentPanePosXMin() const {
    return std::min(size().width - getContentPane()->size().width, 0.0f);
}

void UxHList::setNormalAndSelectedImageInScrollBar(Node* normal, Node* selected) {
    if (!Log::expect(normal != nullptr, "pNormalImage cannot be NULL!")) return;
    if (!Log::expect(selected != nullptr, "pSelectedImage cannot be NULL!")) return;
    m_normalImage = normal;
    m_selectedImage = selected;
    normal->setAnchor(kIndicatorAnchor);
    selected->setAnchor(kIndicatorAnchor);
}

void UxHList::makeRoomFor(Node& cell) {
    const Size pane = getContentPane()->size();
    const Rect box = cell.boundsInParent();
    cell.setPosition(cell.position() +
                     Point{pane.width + padding() - box.minX(), size().height - box.maxY()});
    getContentPane()->setSize({pane.width + box.size.width, std::max(pane.height, box.size.height)});
    if (!m_currentCell) m_currentCell = &cell;
}

bool UxHList::isOutOfView(const Rect& cell, const Rect& view) const {
    return cell.minX() > view.maxX() || cell.maxX() - 1 < view.minX();
}

void UxHList::onReleased(Node* settledCell) {
    if (settledCell) m_currentCell = settledCell;
}

void UxHList::visit(Renderer& renderer, const Affine& parentToWorld) {
    UxList::visit(renderer, parentToWorld);
    if (isVisible() && m_normalImage) drawPageIndicator(renderer, parentToWorld * toParent());
}

void UxHList::drawPageIndicator(Renderer& renderer, const Affine& toWorld) {
    const auto imageOf = [this](const Node* cell) {
        return cell == m_currentCell.get() ? m_selectedImage.get() : m_normalImage.get();
    };
    const auto spacingOf = [](const Node* image) { return kIndicatorSpacing * image->size().width; };

    float x = size().width / 2;
    for (const Node* cell : getContentPane()->children()) x -= spacingOf(imageOf(cell)) / 2;
    for (const Node* cell : getContentPane()->children()) {
        Node* image = imageOf(cell);
        image->setPosition({x + spacingOf(image) / 2, 0});
        image->visit(renderer, toWorld);
        x += spacingOf(image);
    }
}

}  // namespace tarvo
