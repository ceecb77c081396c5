/*
 * Holds pixels as cairo draws them, premultiplied, and turns them into PNG bytes and back. Reading
 * goes through cairo, which pulls the bytes by way of a callback and paints the result into a new
 * image. Writing is done by hand: each pixel is converted to straight alpha, each row filtered,
 * the whole deflated and then wrapped in PNG chunks. Drawing contexts work directly on the image's
 * own memory.
 */
#include "tools/bake/Image.h"

#include <cairo.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace tarvo::bake {
namespace {

using Rgba = std::array<std::uint8_t, 4>;

// Undoes the premultiplying, rounding to the nearest. The alpha must not be 0, as it is the
// divisor. For 0x80402010 the alpha is 128 and red is (64 * 255 + 64) / 128 = 128, which gives
// {128, 64, 32, 128}.
Rgba straightened(std::uint32_t pixel) {
    const unsigned alpha = pixel >> 24;
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(std::min(255U, ((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

Rgba storedPixel(const Image& image, int x, int y) {
    if (image.alphaAt(x, y) != 0) return straightened(image.at(x, y));
    std::uint32_t strongest = 0;  // alpha is the top byte, so the largest pixel is the most opaque
    // The 3 by 3 block around the pixel, clipped at the image's edges.
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, image.height() - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, image.width() - 1); ++column) {
            strongest = std::max(strongest, image.at(column, row));
        }
    }
    // With no visible neighbour the colour is black. The alpha goes back to 0 in both cases, so
    // only the hidden colour differs.
    Rgba colour = strongest >> 24 == 0 ? Rgba{} : straightened(strongest);
    colour[3] = 0;
    return colour;
}

// Each byte as its difference from the pixel on the left, which suits gradients.
std::string filteredRows(const Image& image) {
    constexpr char kSubFilter = 1;
    std::string rows;
    // Four bytes for each pixel and one filter byte for each row: 2 by 3 pixels take 27 bytes.
    rows.reserve(static_cast<std::size_t>(image.width() * 4 + 1) * image.height());
    for (int y = 0; y < image.height(); ++y) {
        rows += kSubFilter;
        // Starts again at zero in each row, so a row's first pixel is stored as it is.
        Rgba left{};
        for (int x = 0; x < image.width(); ++x) {
            const Rgba pixel = storedPixel(image, x, y);
            // The difference wraps at 256: 10 after 250 is stored as 16, and the reader's 250 + 16
            // wraps back to 10.
            for (std::size_t i = 0; i < pixel.size(); ++i) rows += static_cast<char>(pixel[i] - left[i]);
            left = pixel;
        }
    }
    return rows;
}

// The buffer starts at zlib's worst case. compress2 puts the real length into size, and the rest
// is cut off.
std::string deflated(const std::string& bytes) {
    constexpr int kLevel = 3;
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
              bytes.size(), kLevel);
    packed.resize(size);
    return packed;
}

// The low 32 bits, highest byte first: 300 becomes 0, 0, 1, 44.
std::string bigEndian(std::size_t number) {
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
            static_cast<char>(number)};
}

// The length counts the data alone, while the checksum covers the type as well.
std::string chunk(const char* type, const std::string& data) {
    const std::string body = type + data;
    return bigEndian(data.size()) + body +
           bigEndian(crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

// Cairo's read callback. The view is the cursor and shrinks with each read; asking for more than
// is left fails the load, and fromPng then returns nothing.
cairo_status_t takeBytes(void* source, unsigned char* out, unsigned count) {
    auto& bytes = *static_cast<std::string_view*>(source);
    if (bytes.size() < count) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, bytes.data(), count);
    bytes.remove_prefix(count);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

Image::Image(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width) * height) {}

std::optional<Image> Image::fromPng(std::string_view bytes) {
    const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create_from_png_stream(takeBytes, &bytes), cairo_surface_destroy);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
    // Painting into a fresh image gives the pixels the one format that at() expects, whatever
    // format cairo chose for the file.
    Image image(cairo_image_surface_get_width(surface.get()), cairo_image_surface_get_height(surface.get()));
    const Canvas canvas = image.canvas();
    cairo_set_source_surface(canvas.get(), surface.get(), 0, 0);
    cairo_paint(canvas.get());
    return image;
}

std::string Image::toPng() const {
    const std::string eightBitRgba{8, 6, 0, 0, 0};
    return "\x89PNG\r\n\x1A\n" + chunk("IHDR", bigEndian(m_width) + bigEndian(m_height) + eightBitRgba) +
           chunk("IDAT", deflated(filteredRows(*this))) + chunk("IEND", "");
}

Canvas Image::canvas() {
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(m_pixels.data()),
                                            CAIRO_FORMAT_ARGB32, m_width, m_height, m_width * 4);
    Canvas canvas(cairo_create(surface), cairo_destroy);
    // The context keeps its own reference, so the surface lives until the canvas is destroyed.
    cairo_surface_destroy(surface);
    return canvas;
}

}  // namespace tarvo::bake
