// Plain value types of 2D geometry and colour. Units are design-space points unless a name says
// pixels; angles are degrees, positive clockwise; y grows upward.
#pragma once

#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr bool operator==(Vec2 a, Vec2 b) = default;
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    float length() const;
    float distance(Vec2 o) const { return (*this - o).length(); }
};

struct Size {
    float width = 0;
    float height = 0;
    friend constexpr bool operator==(Size a, Size b) = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const {
        return {origin.x + size.width / 2, origin.y + size.height / 2};
    }
    constexpr bool empty() const { return size.width <= 0 || size.height <= 0; }
    // A point on an edge is inside; an empty rectangle (a node at scale 0) contains nothing.
    constexpr bool containsPoint(Vec2 p) const {
        return !empty() && p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    constexpr bool intersects(const Rect& o) const {
        return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
    // The part both cover; of no size (at the nearer corner) where they do not meet.
    constexpr Rect intersection(const Rect& o) const {
        const float x0 = minX() > o.minX() ? minX() : o.minX();
        const float y0 = minY() > o.minY() ? minY() : o.minY();
        const float x1 = maxX() < o.maxX() ? maxX() : o.maxX();
        const float y1 = maxY() < o.maxY() ? maxY() : o.maxY();
        return {{x0, y0}, {x1 > x0 ? x1 - x0 : 0, y1 > y0 ? y1 - y0 : 0}};
    }
    friend constexpr bool operator==(const Rect& a, const Rect& b) = default;
};

struct Color3B {
    std::uint8_t r = 255, g = 255, b = 255;
    friend constexpr bool operator==(Color3B a, Color3B b) = default;
};

struct Color4B {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    friend constexpr bool operator==(Color4B a, Color4B b) = default;
};

// Colour with float channels in 0..1 (skeleton slots, particles, clear colours).
struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
    friend constexpr bool operator==(Color4F a, Color4F b) = default;
};

// 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    static constexpr AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static constexpr AffineTransform scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Rotation by `degrees` clockwise (y up), as node rotations are given.
    static AffineTransform rotation(float degrees);

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // (this * o) applies o first, then this.
    constexpr AffineTransform operator*(const AffineTransform& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    // The inverse map; a singular transform (a zero scale) inverts to identity.
    AffineTransform inverse() const;
    // Axis-aligned bounds of a rectangle after this map.
    Rect applyToRect(const Rect& r) const;
};

}  // namespace engine
