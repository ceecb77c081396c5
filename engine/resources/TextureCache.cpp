/*
 * Keeps a texture for each full path, made from the picture's measured size and a function that
 * can decode its pixels later. loadAsync() goes through load() too, then decodes on another thread
 * and queues a Load. The poll that init() registers with the Stage runs completeLoads(), which
 * takes ready loads from the front of the queue, gives the textures their pixels and runs the
 * callbacks. A slow load at the front holds back the finished ones behind it.
 */
#include "engine/resources/TextureCache.h"

#include <SDL_thread.h>

#include <future>

#include "engine/render/Renderer.h"
#include "engine/resources/FileFinder.h"
#include "engine/scene/Stage.h"

namespace tarvo {
namespace {

Image decode(const std::string& path) {
    Image image = Image::load(path).value_or(Image{});
    image.bleedEdges();
    return image;
}

// SDL keeps a failure's text for each thread, and frees it by itself only for threads that it started.
Image decodeOnOwnThread(const std::string& path) {
    Image image = decode(path);
    SDL_TLSCleanup();
    return image;
}

}  // namespace

struct TextureCache::Load {
    // A load without a future failed or had nothing to decode. It is ready at once, but still
    // waits for its turn in the queue.
    bool isReady() const {
        return !pixels.valid() || pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    Ref<Texture> texture;
    std::future<Image> pixels;
    Loaded done;
};

// Defined here because the vector of loads needs Load to be a complete type, which it is not in
// the header.
TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

bool TextureCache::init() {
    Stage::shared().addPoll(this, [this] { completeLoads(); });
    return true;
}

Texture* TextureCache::load(std::string_view fileName) {
    if (Texture* cached = find(fileName)) return cached;
    const std::optional<std::string> path = FileFinder::shared().require(fileName);
    const std::optional<Size> size = path ? Image::measure(*path) : std::nullopt;
    if (!size) return nullptr;

    const Ref<Texture> texture = createRef<Texture>(*size, [file = *path] { return decode(file); });
    m_textures[*path] = texture;
    // Swept at each new texture, so that the list does not keep an entry for every texture ever
    // made.
    std::erase_if(m_alive, [](const Weak<Texture>& each) { return !each; });
    m_alive.emplace_back(texture);
    return texture;
}

void TextureCache::loadAsync(std::string_view fileName, Loaded done) {
    Load started{load(fileName), {}, std::move(done)};
    if (started.texture && !started.texture->hasPixels() && Renderer::shared().makesPixels()) {
        started.pixels =
            std::async(std::launch::async, decodeOnOwnThread, FileFinder::shared().fullPath(fileName));
    }
    m_loads.push_back(std::move(started));
}

void TextureCache::waitForLoads() {
    for (const Load& each : m_loads) {
        if (each.pixels.valid()) each.pixels.wait();
    }
}

void TextureCache::completeLoads() {
    // Loads that the callbacks start wait for the next frame.
    for (std::size_t left = m_loads.size(); left > 0 && m_loads.front().isReady(); --left) {
        // Moved out and erased before the callback runs, as the callback may call loadAsync() and
        // so change the vector.
        Load ended = std::move(m_loads.front());
        m_loads.erase(m_loads.begin());
        // If the texture got its pixels in some other way meanwhile, the thread's copy is dropped.
        if (ended.pixels.valid() && !ended.texture->hasPixels()) {
            Image image = ended.pixels.get();
            // An empty image means that the decoding failed, which the callback is told as null.
            if (image.pixels.empty()) ended.texture = nullptr;
            if (ended.texture) ended.texture->setImage(std::move(image));
        }
        if (ended.done) ended.done(ended.texture);
    }
}

Texture* TextureCache::find(std::string_view fileName) const {
    const auto found = m_textures.find(FileFinder::shared().fullPath(fileName));
    return found == m_textures.end() ? nullptr : found->second.get();
}

void TextureCache::remove(std::string_view fileName) {
    m_textures.erase(FileFinder::shared().fullPath(fileName));
}

void TextureCache::removeUnused() {
    // A count of 1 is the cache's own reference.
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::removeAll() {
    m_textures.clear();
}

std::size_t TextureCache::textureBytes() const {
    std::size_t sum = 0;
    for (const Texture* texture : m_alive) sum += texture ? texture->bytes() : 0;
    return sum;
}

}  // namespace tarvo
