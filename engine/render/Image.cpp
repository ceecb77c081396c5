/*
 * Reads PNG files into RGBA pixels, writes them back, and makes smaller copies for drawing at
 * reduced size. load() goes through measure() first, which reads only the head of the file, so a
 * picture with refused sides is never decoded.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "base/Log.h"
#include "engine/render/SdlHandle.h"

namespace tarvo {
namespace {

using Surface = SdlHandle<SDL_Surface, SDL_FreeSurface>;
using Stream = SdlHandle<SDL_RWops, SDL_RWclose>;

// A PNG starts with its signature and the header chunk, whose first fields are the width and the height.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr int kBitsPerPixel = 32;

// The nullopt converts to whichever optional the caller returns, so logging and failing take one
// statement.
std::nullopt_t refuse(const std::string& path, std::string_view reason) {
    Log::error("{}: {}", path, reason);
    return std::nullopt;
}

int pitchOf(const Image& image) {
    return image.width * static_cast<int>(sizeof(Color));
}

// Weighted by alpha, or clear pixels would stain the visible ones.
Color average(const std::array<Color, 4>& colors) {
    int r = 0, g = 0, b = 0, a = 0;
    for (const Color color : colors) {
        r += color.r * color.a;
        g += color.g * color.a;
        b += color.b * color.a;
        a += color.a;
    }
    // Four clear pixels give no weights, and the division below would be by zero.
    if (a == 0) return colors[0];
    const auto share = [](int sum, int whole) {
        return static_cast<std::uint8_t>((sum + whole / 2) / whole);
    };
    // The colours are divided by the summed alpha, the alpha by the number of pixels. One opaque
    // red pixel among three clear ones gives a red of 65025 / 255 = 255 and an alpha of 255 / 4,
    // rounded to 64: still pure red, at a quarter of the opacity.
    return {share(r, a), share(g, a), share(b, a), share(a, 4)};
}

// Only a strictly higher alpha wins, so the first of equal neighbours is taken, and a pixel with
// nothing but clear ones around it keeps its own colour.
Color mostVisibleAround(const Image& image, int x, int y) {
    Color best = image.at(x, y);
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, image.height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, image.width - 1); ++column) {
            if (image.at(column, row).a > best.a) best = image.at(column, row);
        }
    }
    return best;
}

}  // namespace

Image::Image(int width, int height, Color fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Size> Image::measure(const std::string& fullPath) {
    const Stream file(SDL_RWFromFile(fullPath.c_str(), "rb"));
    if (!file) return refuse(fullPath, SDL_GetError());
    // In a file shorter than this the blanks remain at the end, so the comparison fails.
    std::string start(kPngStart.size(), ' ');
    SDL_RWread(file.get(), start.data(), 1, start.size());
    if (start != kPngStart) return refuse(fullPath, "not a PNG picture");
    const Uint32 width = SDL_ReadBE32(file.get());
    const Uint32 height = SDL_ReadBE32(file.get());
    if (std::min(width, height) == 0 || std::max(width, height) > kMaxSide) {
        return refuse(fullPath, fmt::format("a picture's sides must be 1 to {} pixels", kMaxSide));
    }
    return Size{width, height};
}

std::optional<Image> Image::load(const std::string& fullPath) {
    if (!measure(fullPath)) return std::nullopt;
    const Stream file(SDL_RWFromFile(fullPath.c_str(), "rb"));
    Surface surface(file ? IMG_LoadPNG_RW(file.get()) : nullptr);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion is finished before reset() frees the old surface. If it fails, the
        // surface becomes null and the check below reports it, as it does a failed open or decode.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return refuse(fullPath, SDL_GetError());

    Image image(surface->w, surface->h);
    // The format stays the same; the call is used to copy row by row, since the surface may pad
    // its rows and the image does not.
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.pixels.data(), pitchOf(image));
    return image;
}

bool Image::savePng(const std::string& path) const {
    // The surface only borrows the pixels: freeing it leaves them alone, and saving just reads
    // them, hence the const_cast.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height,
                                                             kBitsPerPixel, pitchOf(*this),
                                                             SDL_PIXELFORMAT_RGBA32));
    if (surface && IMG_SavePNG(surface.get(), path.c_str()) == 0) return true;
    refuse(path, SDL_GetError());
    return false;
}

void Image::bleedEdges() {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y).a != 0) continue;
            const Color neighbour = mostVisibleAround(*this, x, y);
            // Alpha stays 0, so a pixel filled here is never taken as a visible neighbour later in
            // the scan, and colour spreads by one pixel only.
            at(x, y) = {neighbour.r, neighbour.g, neighbour.b, 0};
        }
    }
}

Image Image::halved() const {
    Image half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const int top = 2 * y;
        const int bottom = std::min(top + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x;
            // With an odd width the last column is paired with itself: a width of 5 gives 3
            // columns, and the third reads column 4 twice.
            const int right = std::min(left + 1, width - 1);
            half.at(x, y) = average({at(left, top), at(right, top), at(left, bottom), at(right, bottom)});
        }
    }
    half.bleedEdges();
    return half;
}

}  // namespace tarvo
