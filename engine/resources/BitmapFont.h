// A ".fnt" font: painted glyphs in one picture.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Service.h"
#include "engine/render/Texture.h"

namespace tarvo {

class BitmapFont final : public Object {
public:
    struct Glyph {
        Rect rect;
        float advance = 0;
    };

    explicit BitmapFont(std::string_view fileName) : m_fileName(fileName) {}
    // Fails, with one log line, when the font or its picture is missing or malformed.
    bool init() override;

    Texture& texture() const { return *m_texture; }
    float lineHeight() const { return m_lineHeight; }
    const Glyph* glyph(std::string_view character) const;

private:
    std::string m_fileName;
    Ref<Texture> m_texture;
    float m_lineHeight = 0;
    std::map<std::string, Glyph, std::less<>> m_glyphs;
};

class BitmapFonts final : public Service<BitmapFonts> {
public:
    // Null when it cannot be read.
    BitmapFont* load(std::string_view fileName);

private:
    std::map<std::string, Ref<BitmapFont>, std::less<>> m_fonts;
};

}  // namespace tarvo
