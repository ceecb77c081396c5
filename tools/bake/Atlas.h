// Packs images into one, and writes the property list that says where each went.
#pragma once

#include <string>
#include <vector>

#include "base/JsonValue.h"
#include "tools/bake/Faults.h"
#include "tools/bake/Image.h"

namespace tarvo::bake {

struct AtlasFrame {
    std::string name;
    Image image;
    std::string insets;
    int x = 0;
    int y = 0;

    JsonArray rect() const { return {x, y, image.width(), image.height()}; }
};

// Sets each frame's position. Throws a Fault at that place when they do not fit one texture.
Image packAtlas(std::vector<AtlasFrame>& frames, const Place& place);

std::string sheetPropertyList(const std::string& texture, const std::vector<AtlasFrame>& frames);

}  // namespace tarvo::bake
