// How a shape is laid on the frame.
#pragma once

#include "engine/core/Geometry.h"

namespace tarvo {

enum class Blend { Normal, Additive };

struct Paint {
    Color tint;  // multiplies the picture; its alpha is the opacity
    Blend blend = Blend::Normal;
};

// One colour filtered through another.
constexpr Color modulate(Color first, Color second) {
    const auto product = [](int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
    return {product(first.r, second.r), product(first.g, second.g), product(first.b, second.b),
            product(first.a, second.a)};
}

}  // namespace tarvo
