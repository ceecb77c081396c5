// Text in the brush face, in the node's colour: create<Label>("text", "Helvetica-Bold", 24).
#pragma once

#include <optional>

#include "engine/render/TextLayout.h"
#include "engine/scene/TextNode.h"

namespace tarvo {

class TextPicture;
class Texture;

class Label : public TextNode {
public:
    static constexpr float kDefaultFontSize = 20;

    // Every font name stands for the installed face; one with "Bold" in it gives heavier strokes.
    explicit Label(std::string text = {}, std::string fontName = {}, float fontSize = kDefaultFontSize,
                   Size dimensions = {}, HAlign horizontal = HAlign::Center, VAlign vertical = VAlign::Top);

    void setFontName(std::string fontName);
    void setFontSize(float fontSize);
    const std::string& fontName() const { return m_fontName; }
    float fontSize() const { return m_fontSize; }

    // The box that the text wraps in; a side of 0 follows the text.
    void setDimensions(Size dimensions);
    Size dimensions() const { return m_dimensions; }
    void setHorizontalAlignment(HAlign alignment);
    void setVerticalAlignment(VAlign alignment);
    HAlign horizontalAlignment() const { return m_horizontal; }
    VAlign verticalAlignment() const { return m_vertical; }

    // On at first: a text too large for its box is set smaller, as long as it stays readable.
    void setShrinksToFit(bool shrinks);
    // For a label without a box: a wider text is set smaller and not wrapped. 0 sets no limit.
    void setMaxWidth(float width);
    float shownFontSize() const { return m_layout.fontSize; }
    float textWidth() const { return m_layout.width; }
    int lineCount() const { return static_cast<int>(m_layout.lines.size()); }
    const std::vector<TextLayout::Line>& lines() const { return m_layout.lines; }
    // Whether the text reaches beyond its box or its maximum width, after any shrinking.
    bool overflows() const;

    // Neither changes the size. A width of 0 and a clear colour take them away.
    void setOutline(Color color, float width);
    void setShadow(Color color, Point offset);

    // Shows only this part of the label, from its top left corner, and takes its size until the text changes.
    void setTextureRect(const Rect& rect);
    Rect textureRect() const { return m_textureRect.value_or(Rect{{}, m_fullSize}); }

    void draw(Renderer& renderer, const Affine& world) override;

private:
    template <class T>
    void change(T& setting, T value) {
        if (setting == value) return;
        setting = std::move(value);
        layOut();
    }

    void layOut() final;
    void updatePicture(float pixelsPerPoint, float nodeScale, bool atRest);
    Point textCorner() const;
    void drawLayer(Renderer& renderer, const Affine& world, Texture& layer, Color color, Point offset) const;

    std::string m_fontName;
    float m_fontSize;
    Size m_dimensions;
    HAlign m_horizontal;
    VAlign m_vertical;
    bool m_shrinksToFit = true;
    float m_maxWidth = 0;
    Color m_outlineColor = kTransparent;
    float m_outlineWidth = 0;
    Color m_shadowColor = kTransparent;
    Point m_shadowOffset;

    TextLayout m_layout;
    Size m_fullSize;
    std::optional<Rect> m_textureRect;
    Ref<TextPicture> m_picture;
    std::optional<float> m_lastNodeScale;
};

}  // namespace tarvo
