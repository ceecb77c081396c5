#include "tools/bake/Atlas.h"

#include <fmt/core.h>

#include <algorithm>

namespace tarvo::bake {
namespace {

constexpr int kLongestSide = 4096;
constexpr int kNarrowest = 64;
// Repeated edge pixels, so that smooth scaling never samples a neighbouring frame.
constexpr int kBorder = 1;

// Shelves, from frames sorted by falling height. Returns the height used.
int shelve(const std::vector<AtlasFrame*>& frames, int width) {
    struct Shelf {
        int top;
        int used;
    };
    std::vector<Shelf> shelves;
    int height = 0;
    for (auto* frame : frames) {
        const int needed = frame->image.width() + 2 * kBorder;
        auto shelf =
            std::find_if(shelves.begin(), shelves.end(), [&](Shelf s) { return s.used + needed <= width; });
        if (shelf == shelves.end()) {
            shelf = shelves.insert(shelves.end(), {height, 0});
            height += frame->image.height() + 2 * kBorder;
        }
        frame->x = shelf->used + kBorder;
        frame->y = shelf->top + kBorder;
        shelf->used += needed;
    }
    return height;
}

void paste(Image& atlas, const AtlasFrame& frame) {
    const Image& image = frame.image;
    for (int y = -kBorder; y < image.height() + kBorder; ++y) {
        for (int x = -kBorder; x < image.width() + kBorder; ++x) {
            atlas.at(frame.x + x, frame.y + y) =
                image.at(std::clamp(x, 0, image.width() - 1), std::clamp(y, 0, image.height() - 1));
        }
    }
}

}  // namespace

Image packAtlas(std::vector<AtlasFrame>& frames, const Place& place) {
    std::vector<AtlasFrame*> byHeight;
    int width = kNarrowest;
    for (auto& frame : frames) {
        byHeight.push_back(&frame);
        while (width < frame.image.width() + 2 * kBorder) width *= 2;
    }
    std::stable_sort(byHeight.begin(), byHeight.end(),
                     [](auto* a, auto* b) { return a->image.height() > b->image.height(); });

    while (width < kLongestSide && shelve(byHeight, width) > width) width *= 2;
    const int height = shelve(byHeight, width);
    if (std::max(width, height) > kLongestSide)
        throw Fault(place, "the sheet's frames do not fit 4096 x 4096");

    Image atlas(width, std::max(height, 1));
    for (const auto& frame : frames) paste(atlas, frame);
    return atlas;
}

std::string sheetPropertyList(const std::string& texture, const std::vector<AtlasFrame>& frames) {
    std::string entries;
    for (const auto& frame : frames) {
        entries += fmt::format("    <key>{}.png</key><dict><key>rect</key><string>{} {} {} {}</string>",
                               frame.name, frame.x, frame.y, frame.image.width(), frame.image.height());
        if (!frame.insets.empty())
            entries += fmt::format("<key>insets</key><string>{}</string>", frame.insets);
        entries += "</dict>\n";
    }
    return fmt::format(
        "<plist version=\"1.0\"><dict>\n  <key>texture</key><string>{}</string>\n"
        "  <key>frames</key><dict>\n{}  </dict>\n</dict></plist>\n",
        texture, entries);
}

}  // namespace tarvo::bake
