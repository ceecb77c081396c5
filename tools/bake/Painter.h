// Renders pictures, and keeps each result in a folder under the digest of its SVG text.
#pragma once

#include <string>

#include "tools/bake/Image.h"
#include "tools/bake/Picture.h"

namespace tarvo::bake {

// May be used from any thread. Throws a Fault for a picture that cannot be rendered.
class Painter {
public:
    explicit Painter(std::string cacheFolder) : m_cacheFolder(std::move(cacheFolder)) {}

    std::string png(const Picture& picture) const;
    Image image(const Picture& picture) const;
    bool hasPainted(const Picture& picture) const;

private:
    std::string cachePath(const Picture& picture) const;

    std::string m_cacheFolder;
};

}  // namespace tarvo::bake
