// A picture that is revealed from left to right. It starts at 0 percent.
#pragma once

#include "engine/scene/PictureNode.h"

namespace tarvo {

class ProgressBar : public PictureNode {
public:
    ProgressBar() = default;
    explicit ProgressBar(std::string_view picture) { setPicture(picture); }

    // Kept within 0 to 100; a value that is not a number counts as 0.
    void setPercentage(float percentage);
    float percentage() const { return m_percentage; }

    void draw(Renderer& renderer, const Affine& world) override;

private:
    float m_percentage = 0;
};

}  // namespace tarvo
