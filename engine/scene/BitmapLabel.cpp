/*
 * layOut() turns the text into glyph rectangles with their pen positions, and draw() merely
 * replays that list.
 */
#include "engine/scene/BitmapLabel.h"

#include "base/Text.h"
#include "engine/render/Renderer.h"
#include "engine/resources/BitmapFont.h"

namespace tarvo {

BitmapLabel::BitmapLabel(std::string text, std::string_view fontFile) : TextNode(std::move(text)) {
    setFontFile(fontFile);
}

void BitmapLabel::setFontFile(std::string_view fontFile) {
    m_font = fontFile.empty() ? nullptr : BitmapFonts::shared().load(fontFile);
    layOut();
}

void BitmapLabel::layOut() {
    m_glyphs.clear();
    if (!m_font) return setSize({});
    float pen = 0;
    float width = 0;
    for (std::string_view rest = string(); !rest.empty(); rest.remove_prefix(utf8First(rest).size())) {
        const BitmapFont::Glyph* glyph = m_font->glyph(utf8First(rest));
        // A character that the font lacks does not move the pen either, so it leaves no gap.
        if (!glyph) continue;
        m_glyphs.push_back({glyph->rect, pen});
        // The width ends at the last glyph's edge and not at its advance: two glyphs 10 wide that
        // advance by 12 measure 22, not 24.
        width = pen + glyph->rect.size.width;
        pen += glyph->advance;
    }
    setSize({width, m_font->lineHeight()});
}

void BitmapLabel::draw(Renderer& renderer, const Affine& world) {
    const Affine aligned = renderer.alignToPixels(world);
    // Without a font the list is empty, so the loop never touches a null m_font.
    for (const PlacedGlyph& glyph : m_glyphs) {
        renderer.drawTexture(m_font->texture(), glyph.source, {{glyph.x, 0}, glyph.source.size}, aligned,
                             {drawColor()});
    }
}

}  // namespace tarvo
