/*
 * Draws the left part of a picture, as wide as the percentage says.
 */
#include "engine/scene/ProgressBar.h"

#include <algorithm>

namespace tarvo {
namespace {

constexpr float kFull = 100;

}  // namespace

void ProgressBar::setPercentage(float percentage) {
    // Comparisons with NaN are false, so it ends up as 0.
    m_percentage = percentage > 0 ? std::min(percentage, kFull) : 0;
}

void ProgressBar::draw(Renderer& renderer, const Affine& world) {
    const auto filledPartOf = [&](Size whole) {
        return Rect{{}, {whole.width * m_percentage / kFull, whole.height}};
    };
    // The same share of picture and node keeps the visible part from being squeezed.
    drawPart(renderer, filledPartOf(pictureSize()), filledPartOf(size()), world);
}

}  // namespace tarvo
