// The renderer the frames are drawn with.
#include <engine/Renderer.h>

namespace engine {
namespace {
// Holds the one renderer that drawing code asks for, null until one is set and not owned here, and
// cuts parts out of quads by interpolating position and texture coordinates together.
Renderer* gActive = nullptr;

// Colour is not blended: a part takes that of the whole's first corner.
Vertex lerp(const Vertex& a, const Vertex& b, float t) {
    return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t, a.color};
}

Vertex at(const Quad& q, float u, float v) {
    return lerp(lerp(q.corners[0], q.corners[1], u), lerp(q.corners[2], q.corners[3], u), v);
}
}  // namespace

Quad quadPart(const Quad& whole, const Rect& part) {
    return {{at(whole, part.minX(), part.minY()), at(whole, part.maxX(), part.minY()),
             at(whole, part.minX(), part.maxY()), at(whole, part.maxX(), part.maxY())}};
}

Renderer* activeRenderer() {
    return gActive;
}
void setActiveRenderer(Renderer* renderer) {
    gActive = renderer;
}

}  // namespace engine
