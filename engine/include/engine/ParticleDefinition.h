// ParticleDefinition: the emitter settings of one particle plist file (XML property list), parsed
// once and shared read-only by every ParticleSystem made from that file. Units: points, seconds,
// degrees as written in the file (emission angles counter-clockwise from +x, particle spin
// clockwise like node rotation), colours 0..1, y up.
#pragma once

#include <engine/Geometry.h>
#include <engine/Renderer.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class EmitterMode : std::uint8_t { Gravity, Radial };

// What live particles do when the emitter node moves afterwards.
enum class ParticlePositionType : std::uint8_t {
    Free,      // stay where they were born in world space (trails)
    Relative,  // follow the emitter's parent, not the emitter's own moves
    Grouped,   // move with the emitter
};

// More live particles than this are never kept; a file asking for more is clamped.
constexpr int kMaxParticlesCap = 8192;

struct ParticleDefinition {
    // --- Emitter and lifetime ---
    int maxParticles = 0;
    std::optional<float> duration;  // seconds of emission; nullopt: until stopped
    float lifespan = 0;
    float lifespanVariance = 0;
    EmitterMode mode = EmitterMode::Gravity;
    Vec2 sourcePosition;          // the node's initial position
    Vec2 sourcePositionVariance;  // half-size of the spawn box around the emitter origin
    float angle = 0;
    float angleVariance = 0;
    ParticlePositionType positionType = ParticlePositionType::Free;

    struct Gravity {
        float speed = 0;
        float speedVariance = 0;
        Vec2 acceleration;             // points/s², constant
        float radialAcceleration = 0;  // away from the emitter origin
        float radialAccelerationVariance = 0;
        float tangentialAcceleration = 0;  // counter-clockwise about the origin
        float tangentialAccelerationVariance = 0;
        bool rotationIsDirection = false;  // start spin faces the initial velocity
        friend bool operator==(const Gravity&, const Gravity&) = default;
    } gravity;

    struct Radial {
        float maxRadius = 0;  // at birth
        float maxRadiusVariance = 0;
        std::optional<float> minRadius;  // at death; nullopt: the radius stays
        float minRadiusVariance = 0;
        float rotatePerSecond = 0;  // degrees/s counter-clockwise
        float rotatePerSecondVariance = 0;
        friend bool operator==(const Radial&, const Radial&) = default;
    } radial;

    // --- Appearance ---
    float startSize = 0;  // edge of the square quad, points
    float startSizeVariance = 0;
    std::optional<float> finishSize;  // nullopt: the start size stays
    float finishSizeVariance = 0;
    float startSpin = 0;
    float startSpinVariance = 0;
    float endSpin = 0;
    float endSpinVariance = 0;
    Color4F startColor{0, 0, 0, 0};
    Color4F startColorVariance{0, 0, 0, 0};
    Color4F finishColor{0, 0, 0, 0};
    Color4F finishColorVariance{0, 0, 0, 0};
    // The file's blend factors made right for premultiplied textures (source alpha becomes one).
    BlendFunc blend = kBlendNormal;
    // Exported for a y-down engine: particles are mirrored vertically about the emitter origin.
    bool mirrorY = false;

    // --- Texture ---
    std::string textureFileName;   // relative to the plist's folder
    std::string textureImageData;  // base64 of the (usually gzip-compressed) image file

    // Particles born per second: maxParticles / lifespan (0 when either is not positive).
    float emissionRate() const {
        return maxParticles > 0 && lifespan > 0 ? static_cast<float>(maxParticles) / lifespan : 0;
    }
    friend bool operator==(const ParticleDefinition&, const ParticleDefinition&) = default;
};

// Parses the plist text of the file `fileName` (named in warnings). Returns nullopt after one
// warning when the file is unusable (not an XML plist, a required key missing, a malformed
// value); questionable but usable settings are warned about and replaced by defaults.
std::optional<ParticleDefinition> parseParticleDefinition(std::string_view document,
                                                          std::string_view fileName);

}  // namespace engine
