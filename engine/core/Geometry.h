// Points, sizes, rectangles, transforms and colours. Units are points, with y upwards.
#pragma once

#include <cstdint>

namespace tarvo {

// A coordinate may be given as any kind of number, so that `{i * 40, 0.5}` needs no casts.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    constexpr Point(auto x, auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    bool operator==(const Point&) const = default;
    float length() const;
};

inline constexpr Point kAnchorCenter{0.5, 0.5};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(auto width, auto height)
        : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    constexpr Point center() const { return {width / 2, height / 2}; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    Point origin;
    Size size;

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Point center() const { return origin + size.center(); }
    constexpr bool empty() const { return size.width <= 0 || size.height <= 0; }
    // The edges count as inside.
    bool contains(Point point) const;
    bool intersects(const Rect& other) const;
    Rect intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

// x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The upright box around the transformed rectangle.
    Rect bounds(const Rect& rect) const;
    // This transform applied after `inner`.
    constexpr Affine operator*(const Affine& inner) const {
        const Point origin = apply({inner.tx, inner.ty});
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, origin.x, origin.y};
    }
    // A transform that flattens everything has no inverse; its answer sends every point far away.
    Affine inverse() const;
};

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace tarvo
