// Pixels in memory, and their way from and to picture files.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace tarvo {

// The top row comes first. Colours are not multiplied by their alpha.
struct Image {
    // The longest side that every graphics card takes.
    static constexpr int kMaxSide = 4096;

    Image() = default;
    Image(int width, int height, Color fill = kTransparent);

    // Both log the reason when they fail, and may run on any thread.
    static std::optional<Image> load(const std::string& fullPath);
    static std::optional<Size> measure(const std::string& fullPath);
    bool savePng(const std::string& path) const;

    Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Color& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool operator==(const Image&) const = default;

    // Gives clear pixels the colour of a visible neighbour, so that smooth scaling leaves no dark fringe.
    void bleedEdges();
    // Half as wide and high, rounded up.
    Image halved() const;

    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
};

}  // namespace tarvo
