// A picture stretched to the node's size, with corners that keep their shape.
#pragma once

#include "engine/scene/PictureNode.h"

namespace tarvo {

class NineSlice : public PictureNode {
public:
    NineSlice() = default;
    explicit NineSlice(std::string_view picture, const Rect& capInsets = {});
    explicit NineSlice(SpriteFrame* frame, const Rect& capInsets = {});

    // The middle that stretches, from the picture's top left corner.
    // When empty, it is the one that the sheet names, or else the middle third.
    void setCapInsets(const Rect& capInsets) { m_capInsets = capInsets; }
    Rect capInsets() const;

    void draw(Renderer& renderer, const Affine& world) override;

protected:
    // Takes the picture's size only while it has none, so that a new picture fills the same place.
    void onFrameChanged() override;

private:
    Rect m_capInsets;
};

}  // namespace tarvo
