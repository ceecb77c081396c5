/*
 * Shows a count over a picture, with the label kept inside the picture's rim.
 */
#include "Classes/Components/NumberBadge.h"

#include "engine/scene/Label.h"

namespace tarvo {
namespace {

constexpr float kFontSize = 24;
constexpr float kRim = 5;
constexpr int kNumberTag = 100;

}  // namespace

bool NumberBadge::init() {
    // Set first, since the label's width limit and centre are taken from size().
    setPicture("ui_tip_num.png");
    m_number = create<Label>("", "Helvetica-Bold", kFontSize);
    m_number->setMaxWidth(size().width - 2 * kRim);
    m_number->centerIn(size());
    addChild(m_number, kNumberTag, kNumberTag);
    setVisible(false);
    return true;
}

// Only 0 hides the badge; a negative count would be shown with its sign.
void NumberBadge::setCount(int count) {
    setVisible(count != 0);
    m_number->setString(std::to_string(count));
}

}  // namespace tarvo
