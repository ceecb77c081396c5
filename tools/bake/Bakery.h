// What the steps of one run share, and the steps themselves.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/bake/Package.h"
#include "tools/bake/Painter.h"
#include "tools/bake/Picture.h"

namespace tarvo::bake {

struct BakeOptions {
    std::string content;
    std::string package;
    std::string cache;
    std::string bakerVersion;
    std::string contactSheet = {};  // a PNG to draw as well, if not empty
    bool filmStrips = false;
};

struct BakeResult {
    std::vector<std::string> made;
    std::vector<std::string> faults;
};

// Bakes all that can be baked, whatever faults there are elsewhere.
BakeResult bake(const BakeOptions& options);

struct Bakery {
    struct Frame {
        std::string sheet;
        Picture picture;
    };

    explicit Bakery(const BakeOptions& options);

    // Runs the step for each file of sources.in(folder, ending); a Fault gives up that file only.
    void forEach(std::string_view folder, std::string_view ending,
                 const std::function<void(const SourceFile&)>& step);

    // A PNG of its own at that path of the package.
    void addPicture(const std::string& path, Picture picture);
    // A frame of "ui/<sheet>.plist"; before bakeSheets only.
    void addFrame(const std::string& sheet, Picture picture);

    // For a job that puts pictures together: has them rendered in parallel beforehand, and returns its
    // recipe.
    std::string useIngredients(const std::vector<Picture>& pictures);

    // Names that others refer to. The kind is "text", "frame", "sound", "effect" or a table's name.
    // False, and a fault, when the name is taken.
    bool define(const std::string& kind, const std::string& name, const Place& place);
    bool isDefined(const std::string& kind, const std::string& name) const {
        return names.contains({kind, name});
    }

    Faults faults;
    Sources sources;
    PictureLibrary library;
    Painter painter;
    Package package;
    bool filmStrips;
    std::map<std::string, Frame> frames;  // by "<name>.png"
    std::map<std::pair<std::string, std::string>, Place> names;
    std::map<std::string, Picture> ingredients;  // by their text
};

// In the order in which they run: each checks references against what those before it have defined.
void bakeFiles(Bakery& bakery);
void bakePictures(Bakery& bakery);
void bakeGenerals(Bakery& bakery);
void bakeSheets(Bakery& bakery);
void bakeFonts(Bakery& bakery);
void bakeEffects(Bakery& bakery);
void bakeSounds(Bakery& bakery);
void bakeStrings(Bakery& bakery);
void bakeTables(Bakery& bakery);
void bakeLayouts(Bakery& bakery);

}  // namespace tarvo::bake
