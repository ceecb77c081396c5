/*
 * Moves a tip by widening, then shifting, the part of the text that is drawn, one step per tick.
 * start() resets the progress, and the tick does nothing while the layer is hidden.
 */
#include "Classes/Scenes/MainLayer/TipMarquee.h"

#include <algorithm>
#include "Classes/Components/NUILableTTF.h"

namespace tarvo {
namespace {

constexpr float kFirstStepDelay = 0.5f;
constexpr float kPointsPerFrame = 2;
constexpr float kWidthsPerRound = 2.5f;

}  // namespace

void TipMarquee::bind(Binder& b) {
    b.member("m_TipText", m_TipText);
}

void TipMarquee::onLayoutLoaded() {
    schedule(&TipMarquee::updateTipText, {.delay = kFirstStepDelay});
}

void TipMarquee::start(const std::string& key) {
    m_TipText->setString(key);
    // The text stays hidden until the next tick has set its window, or it would flash up whole.
    m_TipText->setVisible(false);
    m_TipShownWidth = 0;
    setVisible(true);
}

// The label shows a window of its text, so nothing needs clipping.
void TipMarquee::updateTipText() {
    if (!isVisible()) return;
    const float width = size().width;
    m_TipShownWidth += kPointsPerFrame;
    // In a layer 400 wide, progress 100 draws the first 100 points at x 300. Progress 600 draws
    // 400 points at x 0, starting 200 into the text. Past 1000 the round begins again.
    const float window = std::min(m_TipShownWidth, width);
    m_TipText->setVisible(true);
    m_TipText->setX(width - window);
    m_TipText->setTextureRect({{m_TipShownWidth - window, 0}, {window, m_TipText->size().height}});
    if (m_TipShownWidth > width * kWidthsPerRound) m_TipShownWidth = 0;
}

}  // namespace tarvo
