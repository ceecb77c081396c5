// Bitmap fonts: one picture, painted once for each glyph.
#include <algorithm>
#include <utility>

#include "base/Text.h"
#include "tools/bake/Atlas.h"
#include "tools/bake/Bakery.h"
#include "tools/bake/XmlFile.h"

namespace tarvo::bake {
namespace {

// The result is pasted as raw text into the SVG, where a bare & or < would break the markup. The
// picture's name keeps the plain character.
std::string escaped(std::string_view glyph) {
    if (glyph == "&") return "&amp;";
    return glyph == "<" ? "&lt;" : std::string(glyph);
}

// A blank keeps a third of the cell.
Image croppedToInk(const Image& cell) {
    // The bounds start inside out, so a cell without ink leaves left at the width and right at 0.
    int left = cell.width();
    int right = 0;
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            if (cell.alphaAt(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
        }
    }
    // A blank cell 30 wide becomes 11 clear columns.
    if (left >= right) return {cell.width() / 3 + 1, cell.height()};
    // Only the sides are cut. The full height keeps the glyphs on a common line.
    Image glyph(right - left, cell.height());
    for (int y = 0; y < glyph.height(); ++y) {
        for (int x = 0; x < glyph.width(); ++x) glyph.at(x, y) = cell.at(left + x, y);
    }
    return glyph;
}

// Needs at least one glyph, since the fault's place and the line height come from the first;
// addFont creates a list only to push into it. The two results follow the order of the job's
// paths, .fnt before .png.
std::vector<std::string> makeFont(const Painter& painter, const std::string& name,
                                  const std::vector<Picture>& glyphs, int spacing) {
    std::vector<AtlasFrame> frames;
    for (const auto& glyph : glyphs) frames.push_back({glyph.name, croppedToInk(painter.image(glyph))});
    const Image atlas = packAtlas(frames, glyphs.front().place);

    JsonValue font = JsonObject{{"texture", name + ".png"}, {"lineHeight", frames.front().image.height()}};
    for (const auto& frame : frames) {
        font["glyphs"][frame.name] =
            JsonObject{{"rect", frame.rect()}, {"advance", frame.image.width() + spacing}};
    }
    return {font.toCompact(), atlas.toPng()};
}

void addFont(Bakery& bakery, const SourceFile& source) {
    const XmlFile file(source);
    const Place place = file.placeOf(file.root());
    std::string_view characters = file.root().attribute("glyphs").value();
    if (characters.empty()) throw Fault(place, "a font needs \"glyphs\"");

    std::map<std::string, std::vector<Picture>> fonts;  // one for each variant
    while (!characters.empty()) {
        const std::string_view character = utf8First(characters);
        characters.remove_prefix(character.size());
        for (auto& picture : bakery.library.read(source, {{"glyph", escaped(character)}})) {
            // The picture arrives under its variant's name, which picks the font, and leaves under
            // its character, which becomes its key in the .fnt.
            auto& glyphs = fonts[std::exchange(picture.name, character)];
            glyphs.push_back(std::move(picture));
        }
    }
    const int spacing = file.root().attribute("spacing").as_int();
    for (const auto& font : fonts) {
        const std::string path = kShippedFolder + "fnt/" + font.first;
        // The maker runs in Package::write, when the map is gone, so it holds a copy of its entry.
        // The bakery is held by reference and must still exist then.
        bakery.package.add(
            place, {path + ".fnt", path + ".png"}, bakery.useIngredients(font.second),
            [&bakery, font, spacing] { return makeFont(bakery.painter, font.first, font.second, spacing); });
    }
}

}  // namespace

void bakeFonts(Bakery& bakery) {
    bakery.forEach("fonts", ".svg", [&](const SourceFile& source) { addFont(bakery, source); });
}

}  // namespace tarvo::bake
