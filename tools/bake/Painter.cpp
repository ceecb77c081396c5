#include "tools/bake/Painter.h"

#include <librsvg/rsvg.h>

#include <cmath>

#include "base/Crypto.h"
#include "base/Files.h"

namespace tarvo::bake {
namespace {

constexpr double kLongestSide = 4096;

[[noreturn]] void fail(const Picture& picture, GError* error) {
    const std::string reason = error->message;
    g_error_free(error);
    throw Fault(picture.place, picture.name + ": " + reason);
}

Image render(const Picture& picture) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(picture.svg.data()), picture.svg.size(),
                                  &error),
        g_object_unref);
    if (!handle) fail(picture, error);

    RsvgRectangle box{};
    const bool sized = rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &box.width, &box.height);
    if (!sized || std::min(box.width, box.height) < 1 || std::max(box.width, box.height) > kLongestSide) {
        throw Fault(picture.place, picture.name + " needs a width and a height from 1 to 4096");
    }
    Image image(static_cast<int>(std::lround(box.width)), static_cast<int>(std::lround(box.height)));
    if (!rsvg_handle_render_document(handle.get(), image.canvas().get(), &box, &error)) fail(picture, error);
    return image;
}

}  // namespace

std::string Painter::png(const Picture& picture) const {
    const std::string path = cachePath(picture);
    // A power cut can leave an unsynced file empty.
    if (auto cached = readFile(path); cached && !cached->empty()) return std::move(*cached);
    std::string bytes = render(picture).toPng();
    writeFileAtomically(path, bytes, FileAccess::Everyone, FileSync::Unsynced);
    return bytes;
}

Image Painter::image(const Picture& picture) const {
    // Always by way of the PNG, so that a cached picture and a fresh one have the same pixels.
    auto image = Image::fromPng(png(picture));
    if (!image) throw Fault(picture.place, "its cached picture is damaged; delete " + m_cacheFolder);
    return std::move(*image);
}

bool Painter::hasPainted(const Picture& picture) const {
    return fileExists(cachePath(picture));
}

std::string Painter::cachePath(const Picture& picture) const {
    return m_cacheFolder + "/" + md5Text(picture.svg) + ".png";
}

}  // namespace tarvo::bake

// LeakSanitizer's hook. Fontconfig keeps its settings behind offsets, which the leak check takes for lost
// memory.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

// ThreadSanitizer's hook. librsvg and the libraries that it draws with lock with primitives of their own, which
// the sanitizer does not see, so each picture painted beside another would be reported, inside their code.
extern "C" [[gnu::visibility("default")]] const char* __tsan_default_suppressions() {
    return R"(race:librsvg-2.so
mutex:librsvg-2.so
called_from_lib:librsvg-2.so
race:libcairo.so
mutex:libcairo.so
called_from_lib:libcairo.so
race:libcairo-gobject.so
mutex:libcairo-gobject.so
called_from_lib:libcairo-gobject.so
race:libpango-1.0.so
mutex:libpango-1.0.so
called_from_lib:libpango-1.0.so
race:libpangocairo-1.0.so
mutex:libpangocairo-1.0.so
called_from_lib:libpangocairo-1.0.so
race:libpangoft2-1.0.so
mutex:libpangoft2-1.0.so
called_from_lib:libpangoft2-1.0.so
race:libfontconfig.so
mutex:libfontconfig.so
called_from_lib:libfontconfig.so
race:libfreetype.so
mutex:libfreetype.so
called_from_lib:libfreetype.so
race:libharfbuzz.so
mutex:libharfbuzz.so
called_from_lib:libharfbuzz.so
race:libglib-2.0.so
mutex:libglib-2.0.so
called_from_lib:libglib-2.0.so
race:libgobject-2.0.so
mutex:libgobject-2.0.so
called_from_lib:libgobject-2.0.so
race:libgio-2.0.so
mutex:libgio-2.0.so
called_from_lib:libgio-2.0.so
race:libpixman-1.so
mutex:libpixman-1.so
called_from_lib:libpixman-1.so
)";
}
