// The textures of picture files, one for each full path.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"
#include "engine/render/Texture.h"

namespace tarvo {

class TextureCache final : public Service<TextureCache> {
public:
    // Told null when the load failed. Wrap a callback that uses an object in guarded().
    using Loaded = std::function<void(Texture*)>;

    TextureCache();
    ~TextureCache() override;
    bool init() override;

    // Null when the file is missing or is no picture.
    Texture* load(std::string_view fileName);
    // Decodes on another thread. `done` runs in a later frame, in the order of asking.
    void loadAsync(std::string_view fileName, Loaded done);
    // Blocks until the decoding in flight has ended, so that the next frame completes every load.
    void waitForLoads();
    // Null unless it is in the cache.
    Texture* find(std::string_view fileName) const;

    // A removed texture lives on while a sprite shows it.
    void remove(std::string_view fileName);
    void removeUnused();
    void removeAll();

    // Of every picture that is still alive, in the cache or not.
    std::size_t textureBytes() const;

private:
    struct Load;

    void completeLoads();

    std::map<std::string, Ref<Texture>, std::less<>> m_textures;
    std::vector<Weak<Texture>> m_alive;
    std::vector<Load> m_loads;
};

}  // namespace tarvo
