// Loose pictures and sprite sheets.
#include "tools/bake/Atlas.h"
#include "tools/bake/Bakery.h"

namespace tarvo::bake {
namespace {

// The list must not be empty, since front() gives the place that faults are reported at. The
// groups of bakeSheets each begin with a push_back, so they meet this.
void addSheet(Bakery& bakery, const std::string& sheet, const std::vector<Picture>& pictures) {
    const std::string recipe = bakery.useIngredients(pictures);
    const std::string path = kShippedFolder + "ui/" + sheet;
    const Place& place = pictures.front().place;
    // The sheet, pictures and place are copied into the closure, so it stays valid after this
    // call. The bakery is held by reference and must outlive it.
    bakery.package.add(place, {path + ".png", path + ".plist"}, recipe, [&bakery, sheet, pictures, place] {
        std::vector<AtlasFrame> frames;
        for (const auto& picture : pictures) {
            frames.push_back({picture.name, bakery.painter.image(picture), picture.insets});
        }
        const Image atlas = packAtlas(frames, place);
        // The two texts stand in the order of the two paths above: image, then property list.
        return std::vector{atlas.toPng(), sheetPropertyList(sheet + ".png", frames)};
    });
}

}  // namespace

void bakePictures(Bakery& bakery) {
    bakery.forEach("pictures", ".svg", [&](const SourceFile& source) {
        // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the folder is empty.
        const std::string folder = source.name.substr(0, source.name.rfind('/') + 1);
        for (const auto& picture : bakery.library.read(source)) {
            bakery.addPicture(packagePath(folder + picture.name + ".png"), picture);
        }
    });
}

void bakeSheets(Bakery& bakery) {
    bakery.forEach("sheets", ".svg", [&](const SourceFile& source) {
        const auto slash = source.name.find('/');
        if (slash == std::string::npos)
            throw Fault({source.path}, "belongs in a folder named after its sheet");
        for (const auto& picture : bakery.library.read(source))
            bakery.addFrame(source.name.substr(0, slash), picture);
    });

    // Grouping starts from bakery.frames, not from the files just read, so frames added elsewhere
    // must be there by now.
    std::map<std::string, std::vector<Picture>> sheets;
    for (const auto& [name, frame] : bakery.frames) sheets[frame.sheet].push_back(frame.picture);
    for (const auto& [sheet, pictures] : sheets) addSheet(bakery, sheet, pictures);
}

}  // namespace tarvo::bake
