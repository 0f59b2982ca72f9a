// Geometry helpers that need <cmath>.
#include <engine/Geometry.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

// Measures vectors, builds rotations, inverts affine transforms and finds the upright box around a
// transformed rectangle, all by value and with no shared state.
float Vec2::length() const {
    return std::hypot(x, y);
}

AffineTransform AffineTransform::rotation(float degrees) {
    // Quarter turns are exact, so edges of rotated boxes stay where a test expects them.
    const float quarter = std::fmod(degrees, 90.0f);
    float c, s;
    if (quarter == 0) {
        // Adding 4 after the first remainder keeps the index in 0..3 for negative angles: -90
        // gives -1, then 3, so cosine 0 and sine -1.
        const int q = ((static_cast<int>(degrees / 90.0f) % 4) + 4) % 4;
        constexpr float kCos[4] = {1, 0, -1, 0};
        constexpr float kSin[4] = {0, 1, 0, -1};
        c = kCos[q];
        s = kSin[q];
    } else {
        const float r = degrees * std::numbers::pi_v<float> / 180.0f;
        c = std::cos(r);
        s = std::sin(r);
    }
    // Clockwise with y up: (1, 0) turns toward (0, -1).
    return {c, -s, s, c, 0, 0};
}

AffineTransform AffineTransform::inverse() const {
    const float det = a * d - b * c;
    // A zero determinant flattens the plane and has no inverse. Callers get the identity back and
    // no error, so they must test for this case themselves if it matters.
    if (det == 0) return identity();
    const float k = 1.0f / det;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

Rect AffineTransform::applyToRect(const Rect& r) const {
    // All four corners are needed, since after a rotation any of them can be the extreme one.
    const Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
                       apply({r.minX(), r.maxY()}), apply({r.maxX(), r.maxY()})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {{minX, minY}, {maxX - minX, maxY - minY}};
}

}  // namespace engine
