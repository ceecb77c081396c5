// A picture at its own size: create<Sprite>("frame.png") or create<Sprite>(pathOfAFile). Never null.
#pragma once

#include "engine/scene/PictureNode.h"

namespace tarvo {

class Sprite : public PictureNode {
public:
    Sprite() = default;
    explicit Sprite(std::string_view picture) { setPicture(picture); }
    explicit Sprite(SpriteFrame* frame) { setFrame(frame); }
    explicit Sprite(Texture* texture);

    // Shows only this part of the picture, measured from its top left corner, and takes the part's size.
    void setTextureRect(const Rect& rect);
    const Rect& textureRect() const { return m_textureRect; }
    // Tiles the picture where the texture rectangle reaches beyond it.
    void setRepeating(bool repeating) { m_repeating = repeating; }

    // Mirrors the picture in its place; the children stay as they are.
    void setFlipX(bool flip) { m_flipX = flip; }
    void setFlipY(bool flip) { m_flipY = flip; }
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }

    void draw(Renderer& renderer, const Affine& world) override;

protected:
    void onFrameChanged() override;

private:
    Affine mirror() const;
    void drawTile(Renderer& renderer, Point corner, const Affine& world) const;

    Rect m_textureRect;
    bool m_repeating = false;
    bool m_flipX = false;
    bool m_flipY = false;
};

}  // namespace tarvo
