// Ownership of what SDL allocates.
#pragma once

#include <memory>

namespace tarvo {

template <auto release>
struct SdlRelease {
    void operator()(auto* handle) const { release(handle); }
};

// SdlHandle<SDL_Surface, SDL_FreeSurface>
template <class T, auto release>
using SdlHandle = std::unique_ptr<T, SdlRelease<release>>;

}  // namespace tarvo
