// A laid-out text as white textures, to be tinted when drawn, and the cache that equal texts share.
#pragma once

#include <map>

#include "engine/core/Service.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

namespace tarvo {

struct TextStyle {
    bool bold = false;
    HAlign alignment = HAlign::Left;
    float outlineWidth = 0;
    float pixelsPerPoint = 1;
};

class TextPicture final : public Object {
public:
    TextPicture(const TextLayout& layout, const TextStyle& style);

    Texture& letters() const { return *m_letters; }
    // The letters, thickened by the outline if there is one.
    Texture& silhouette() const { return m_outline ? *m_outline : *m_letters; }
    // What was asked for. A text too long for a texture has fewer: see scale().
    float pixelsPerPoint() const { return m_pixelsPerPoint; }
    float scale() const { return m_scale; }
    // The pixels around the text's own box, for strokes and outlines that reach beyond it.
    int margin() const { return m_margin; }
    std::size_t bytes() const { return m_letters->bytes() + (m_outline ? m_outline->bytes() : 0); }

private:
    float m_pixelsPerPoint;
    float m_scale;
    int m_margin;
    Ref<Texture> m_letters;
    Ref<Texture> m_outline;
};

class TextCache final : public Service<TextCache> {
public:
    TextPicture* picture(const TextLayout& layout, const TextStyle& style);
    // How many texts were turned into pixels so far.
    int rasterised() const { return m_rasterised; }

private:
    void dropUnused();

    std::map<std::string, Ref<TextPicture>> m_pictures;
    std::size_t m_bytesSinceDrop = 0;
    int m_rasterised = 0;
};

}  // namespace tarvo
