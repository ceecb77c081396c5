// One line of text in the painted glyphs of a ".fnt" font.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/TextNode.h"

namespace tarvo {

class BitmapFont;

class BitmapLabel : public TextNode {
public:
    // A missing font is reported and shows nothing; so is nothing shown for a character that it lacks.
    explicit BitmapLabel(std::string text = {}, std::string_view fontFile = {});

    void setFontFile(std::string_view fontFile);

    void draw(Renderer& renderer, const Affine& world) override;

private:
    struct PlacedGlyph {
        Rect source;
        float x;
    };

    void layOut() final;

    Ref<BitmapFont> m_font;
    std::vector<PlacedGlyph> m_glyphs;
};

}  // namespace tarvo
