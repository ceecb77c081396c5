// Pictures as self-contained SVG texts: variants filled in, and what they use of the libraries copied in.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/Faults.h"
#include "tools/bake/Sources.h"

namespace tarvo::bake {

struct Picture {
    std::string name;  // without extension
    Place place;
    std::string svg;
    std::string insets;  // of a nine-slice frame: "left top right bottom"
};

// What replaces each "{name}".
using PictureValues = std::map<std::string, std::string, std::less<>>;

// Reads pictures, and holds the definitions that all of them may use.
class PictureLibrary {
public:
    PictureLibrary(const Sources& sources, Faults& faults);

    static bool isLibrary(const SourceFile& source);

    // Every picture of an SVG file; none for a library.
    std::vector<Picture> read(const SourceFile& source, const PictureValues& values = {}) const;
    // A picture from the text of an <svg> element. Throws a Fault for an unknown id or value.
    Picture compose(std::string name, const Place& place, std::string_view svg,
                    const PictureValues& values = {}) const;

    bool defines(std::string_view id) const { return m_definitions.contains(id); }

private:
    struct Definition {
        Place place;
        std::string text;
    };

    void addDefinitions(const SourceFile& source, Faults& faults);

    std::map<std::string, Definition, std::less<>> m_definitions;
};

}  // namespace tarvo::bake
