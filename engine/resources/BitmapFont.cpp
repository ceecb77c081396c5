/*
 * Reads a font's JSON description, with its line height and the place and advance of its glyphs,
 * and loads the picture they are cut from. BitmapFonts keeps one font for each file name.
 */
#include "engine/resources/BitmapFont.h"

#include "base/Files.h"
#include "base/JsonValue.h"
#include "base/Log.h"
#include "engine/resources/FileFinder.h"
#include "engine/resources/TextureCache.h"

namespace tarvo {

bool BitmapFont::init() {
    FileFinder& files = FileFinder::shared();
    const std::optional<std::string> text = files.read(m_fileName);
    if (!text) return false;
    std::string fault = "a font needs a \"texture\" beside it";
    // A text that does not parse goes on as null, so that it ends in the same check and log line
    // as a missing picture.
    const JsonValue font = JsonValue::parse(*text, &fault).value_or(nullptr);
    const std::string& picture = font["texture"].asString();
    if (!isSafeRelativePath(picture)) {
        Log::error("{}: {}", m_fileName, fault);
        return false;
    }

    m_lineHeight = static_cast<float>(font["lineHeight"].asInt());
    for (const auto& [character, glyph] : font["glyphs"].asObject()) {
        // The four numbers are x, y, width and height, in this order.
        const auto side = [&rect = glyph["rect"]](std::size_t index) { return rect[index].asInt(); };
        m_glyphs[character] = {{{side(0), side(1)}, {side(2), side(3)}},
                               static_cast<float>(glyph["advance"].asInt())};
    }
    m_texture = TextureCache::shared().load(folderOf(files.fullPath(m_fileName)) + picture);
    return m_texture != nullptr;
}

const BitmapFont::Glyph* BitmapFont::glyph(std::string_view character) const {
    const auto found = m_glyphs.find(character);
    return found == m_glyphs.end() ? nullptr : &found->second;
}

BitmapFont* BitmapFonts::load(std::string_view fileName) {
    const auto [entry, isNew] = m_fonts.try_emplace(std::string(fileName));
    // The entry stays even if the font cannot be read, so a bad file is not tried again.
    if (isNew) entry->second = createRef<BitmapFont>(fileName);
    return entry->second;
}

}  // namespace tarvo
