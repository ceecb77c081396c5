// Where the renderer's triangles become pixels: a window or a picture in memory.
#pragma once

#include <memory>
#include <span>

#include "engine/render/Image.h"
#include "engine/render/Paint.h"

struct SDL_Window;

namespace tarvo {

class Texture;

struct Vertex {
    Point position;  // in pixels, from the frame's top left corner
    Color color;
    Point texel;  // 0 to 1, from the texture's top left corner
};

// Pixels from the frame's top left corner; `right` and `bottom` are the first ones outside.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool empty() const { return right <= left || bottom <= top; }
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // Starts a black frame.
    virtual void begin(int width, int height) = 0;
    // Three vertices of one colour make a triangle. Without a texture it is filled with that colour.
    virtual void draw(std::span<const Vertex> triangles, Texture* texture, Blend blend, PixelBox clip) = 0;
    virtual void present() = 0;
    // The finished frame; empty for a device that does not keep it.
    virtual Image picture() const { return {}; }
};

// Null, with a log line, when the window cannot be drawn in.
std::unique_ptr<RenderDevice> makeWindowDevice(SDL_Window* window);
std::unique_ptr<RenderDevice> makeMemoryDevice();

}  // namespace tarvo
