// What sprites, nine-slices and progress bars share: one picture, centred on their position at first.
#pragma once

#include <string_view>

#include "engine/render/Paint.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace tarvo {

class PictureNode : public Node {
public:
    // A frame of a loaded sheet or a picture file. One that is missing is reported and shows nothing.
    void setPicture(std::string_view name);
    // Null shows nothing.
    void setFrame(SpriteFrame* frame);
    SpriteFrame* frame() const { return m_frame; }
    Texture* texture() const { return m_texture; }
    Size pictureSize() const { return m_frame ? m_frame->size() : Size{}; }

    void setBlend(Blend blend) { m_blend = blend; }
    Blend blend() const { return m_blend; }

protected:
    PictureNode();

    virtual void onFrameChanged();
    // `part` is in the picture, from its top left corner; `target` is in the space of `world`.
    void drawPart(Renderer& renderer, const Rect& part, const Rect& target, const Affine& world) const;

private:
    Ref<SpriteFrame> m_frame;
    Ref<Texture> m_texture;
    Blend m_blend = Blend::Normal;
};

}  // namespace tarvo
