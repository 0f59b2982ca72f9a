// The particle emitter node: emission at the file's rate, the gravity and radial motion rules,
// the lifecycle (stop, reset, auto remove), and drawing every live particle as one quad batch.
#include <engine/ParticleSystem.h>

#include <engine/Random.h>

#include "particles/ParticleLibrary.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Simulates and draws one emitter. The constructor takes the definition and texture from
// ParticleLibrary; after that each update emits first and then advances, so a new particle already
// moves in the frame of its birth. emit turns elapsed time into a number of births, spawn draws
// the random start values and per-second rates, and advance integrates them. draw turns the live
// particles into world-space quads. With an unusable file definition_ is null: neither the
// constructor nor resetSystem then turns emission on, and particles_ stays empty, which keeps the
// other methods from dereferencing it.
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
// Keeps a whole number of emission periods from losing a particle to rounding.
constexpr double kEmissionSlack = 1e-9;

// Uniform in [-1, 1]: the factor of every variance, drawn anew for each property.
float spread() {
    // Scales a draw to that range: 0 gives -1 and 2147483648 gives 0.
    constexpr float kScale = 2.0f / 4294967296.0f;
    return static_cast<float>(Random::instance().next()) * kScale - 1;
}

float varied(float base, float variance) {
    return base + variance * spread();
}

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

Color4F variedColor(Color4F base, Color4F variance) {
    return {clamp01(varied(base.r, variance.r)), clamp01(varied(base.g, variance.g)),
            clamp01(varied(base.b, variance.b)), clamp01(varied(base.a, variance.a))};
}

Color4F perSecond(Color4F from, Color4F to, float inverseLife) {
    return {(to.r - from.r) * inverseLife, (to.g - from.g) * inverseLife,
            (to.b - from.b) * inverseLife, (to.a - from.a) * inverseLife};
}

// Rounds to the nearest step instead of truncating: 0.5 is 127.5 and is stored as 128. The clamp
// comes first because a value beyond a byte would not survive the cast.
std::uint8_t channel(float v) {
    return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255));
}

// The particle's colour tinted by the node, faded by its opacity, premultiplied.
Color4B shade(Color4F c, Color3B tint, Opacity opacity) {
    // Opacity goes into alpha before the channels are multiplied by it, so colour and alpha fade
    // together. With c.a 0.5 and opacity 255, a full red under a white tint becomes 128, and so
    // does alpha.
    const float alpha = clamp01(c.a) * static_cast<float>(opacity) / 255;
    const auto tinted = [alpha](float v, std::uint8_t t) {
        return channel(clamp01(v) * static_cast<float>(t) / 255 * alpha);
    };
    return {tinted(c.r, tint.r), tinted(c.g, tint.g), tinted(c.b, tint.b), channel(alpha)};
}

}  // namespace

struct ParticleSystem::Particle {
    Vec2 position;    // relative to the emitter origin
    Vec2 birthPoint;  // the emitter origin at birth, in the position type's space
    float life = 0;   // seconds left
    // Gravity mode
    Vec2 velocity;
    float radialAcceleration = 0;
    float tangentialAcceleration = 0;
    // Radial mode (radians)
    float angle = 0;
    float angularSpeed = 0;
    float radius = 0;
    float radiusPerSecond = 0;
    // Both modes; the deltas are per second
    float size = 0;
    float sizePerSecond = 0;
    float spin = 0;  // degrees clockwise
    float spinPerSecond = 0;
    Color4F color;
    Color4F colorPerSecond;
};

ParticleSystem* ParticleSystem::create(ParticleSystemOptions options) {
    return autoreleased(new ParticleSystem(std::move(options)));
}

ParticleSystem::ParticleSystem(ParticleSystemOptions options)
    : fileName_(std::move(options.file)), autoRemove_(options.autoRemove) {
    ParticleLibrary::Loaded loaded = ParticleLibrary::instance().load(fileName_);
    definition_ = std::move(loaded.definition);
    texture_ = loaded.texture;
    if (!definition_) return;
    // A negative maximum counts as zero; cast directly, it would become an enormous capacity.
    const auto capacity = static_cast<std::size_t>(std::max(definition_->maxParticles, 0));
    particles_.reserve(capacity);
    quads_.reserve(capacity);
    emissionRate_ = definition_->emissionRate();
    emitting_ = true;
    setPosition(definition_->sourcePosition);
}

// Defaulted here, where Particle is a complete type, as destroying particles_ requires.
ParticleSystem::~ParticleSystem() = default;

// Systems already made keep the definition they hold; only later loads read their files again.
void ParticleSystem::purgeDefinitions() {
    ParticleLibrary::instance().purge();
}

bool ParticleSystem::isFinished() const {
    return !emitting_ && particles_.empty();
}

std::size_t ParticleSystem::particleCount() const {
    return particles_.size();
}

void ParticleSystem::stopSystem() {
    emitting_ = false;
}

// Live particles vanish at once. The node stays where it is now: the file's source position is
// applied only in the constructor.
void ParticleSystem::resetSystem() {
    particles_.clear();
    elapsed_ = 0;
    accumulator_ = 0;
    emitting_ = definition_ != nullptr;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float dt) {
    if (emitting_) emit(dt);
    advance(dt);
    // Comes last because leaving the parent may drop the final reference to this node, so no
    // member may be touched after it.
    if (autoRemove_ && isFinished()) removeFromParent();
}

void ParticleSystem::emit(float dt) {
    const ParticleDefinition& d = *definition_;
    const auto capacity = static_cast<std::size_t>(std::max(d.maxParticles, 0));
    // While the system is full no time is added to accumulator_, so a long wait does not build up
    // a burst.
    if (particles_.size() < capacity && emissionRate_ > 0) {
        accumulator_ += dt;
        const double due = std::floor(accumulator_ * emissionRate_ + kEmissionSlack);
        const double room = static_cast<double>(capacity - particles_.size());
        const auto count = static_cast<std::size_t>(std::clamp(due, 0.0, room));
        if (count > 0) {
            const Vec2 origin = birthPoint();
            for (std::size_t i = 0; i < count; ++i) spawn(origin);
            // Takes off only the time of the particles made. At 10 a second, 0.25 s makes 2 and
            // leaves 0.05 s for the next frame; time due for particles that found no room stays as
            // well.
            accumulator_ -= static_cast<double>(count) / emissionRate_;
        }
    }
    elapsed_ += dt;
    // Tested after emission, so the frame that passes the duration still emits. Without a
    // duration, emission runs until stopSystem.
    if (d.duration && elapsed_ > *d.duration) emitting_ = false;
}

// The point stored with each particle born in this frame. draw maps it back through the inverse of
// the matching transform, so when the emitter moves, free particles hold their place in the world
// and relative ones in the parent. Grouped particles follow the emitter and need no point.
Vec2 ParticleSystem::birthPoint() const {
    switch (definition_->positionType) {
        case ParticlePositionType::Free:
            return convertToWorldSpace({0, 0});
        case ParticlePositionType::Relative:
            return nodeToParentTransform().apply({0, 0});
        case ParticlePositionType::Grouped:
            break;
    }
    return {};
}

void ParticleSystem::spawn(Vec2 birthPoint) {
    const ParticleDefinition& d = *definition_;
    Particle& p = particles_.emplace_back();
    p.life = std::max(0.0f, varied(d.lifespan, d.lifespanVariance));
    // A zero lifespan must not be divided by. Its rates stay 0, and advance removes the particle
    // in the same update.
    const float inverseLife = p.life > 0 ? 1 / p.life : 0;
    p.position = {d.sourcePositionVariance.x * spread(), d.sourcePositionVariance.y * spread()};
    p.birthPoint = birthPoint;
    const float direction = varied(d.angle, d.angleVariance) * kRadiansPerDegree;

    const float startSpin = varied(d.startSpin, d.startSpinVariance);
    const float endSpin = varied(d.endSpin, d.endSpinVariance);
    p.spin = startSpin;
    p.spinPerSecond = (endSpin - startSpin) * inverseLife;

    if (d.mode == EmitterMode::Gravity) {
        const ParticleDefinition::Gravity& g = d.gravity;
        const float speed = varied(g.speed, g.speedVariance);
        p.velocity = Vec2{std::cos(direction), std::sin(direction)} * speed;
        p.radialAcceleration = varied(g.radialAcceleration, g.radialAccelerationVariance);
        p.tangentialAcceleration =
            varied(g.tangentialAcceleration, g.tangentialAccelerationVariance);
        // Spin is clockwise, the direction counter-clockwise.
        if (g.rotationIsDirection) p.spin = -direction / kRadiansPerDegree;
    } else {
        const ParticleDefinition::Radial& r = d.radial;
        p.angle = direction;
        p.angularSpeed = varied(r.rotatePerSecond, r.rotatePerSecondVariance) * kRadiansPerDegree;
        p.radius = varied(r.maxRadius, r.maxRadiusVariance);
        // Without a minimum the radius stays constant. Otherwise it reaches the drawn minimum as
        // life ends: from 100 to 20 in 2 seconds is -40 a second.
        p.radiusPerSecond =
            r.minRadius ? (varied(*r.minRadius, r.minRadiusVariance) - p.radius) * inverseLife : 0;
    }

    p.size = std::max(0.0f, varied(d.startSize, d.startSizeVariance));
    // Without a finish size the start size is used again, variance included, so the rate is 0.
    const float finishSize =
        d.finishSize ? std::max(0.0f, varied(*d.finishSize, d.finishSizeVariance)) : p.size;
    p.sizePerSecond = (finishSize - p.size) * inverseLife;

    p.color = variedColor(d.startColor, d.startColorVariance);
    p.colorPerSecond =
        perSecond(p.color, variedColor(d.finishColor, d.finishColorVariance), inverseLife);
}

void ParticleSystem::advance(float dt) {
    if (particles_.empty()) return;
    const ParticleDefinition& d = *definition_;
    const bool gravityMode = d.mode == EmitterMode::Gravity;
    for (Particle& p : particles_) {
        p.life -= dt;
        // The dead are only skipped here and erased after the loop, which must not change the
        // vector it walks.
        if (p.life <= 0) continue;
        if (gravityMode) {
            const float distance = p.position.length();
            // At the origin there is no outward direction; the zero vector switches off both
            // accelerations instead of dividing by zero.
            const Vec2 outward = distance > 0 ? p.position * (1 / distance) : Vec2{};
            const Vec2 radial = outward * p.radialAcceleration;
            // Outward turned a quarter counter-clockwise (y up): (1, 0) becomes (0, 1).
            const Vec2 tangential = Vec2{-outward.y, outward.x} * p.tangentialAcceleration;
            // Velocity changes first and the position then uses the new value; swapping the two
            // lines would change every path.
            p.velocity += (d.gravity.acceleration + radial + tangential) * dt;
            p.position += p.velocity * dt;
        } else {
            p.angle += p.angularSpeed * dt;
            p.radius += p.radiusPerSecond * dt;
            // Recomputed from angle and radius, replacing the position spawn set. Angle 0 at
            // radius 50 lies at (-50, 0).
            p.position = Vec2{-std::cos(p.angle), -std::sin(p.angle)} * p.radius;
        }
        p.color = {p.color.r + p.colorPerSecond.r * dt, p.color.g + p.colorPerSecond.g * dt,
                   p.color.b + p.colorPerSecond.b * dt, p.color.a + p.colorPerSecond.a * dt};
        p.size = std::max(0.0f, p.size + p.sizePerSecond * dt);
        p.spin += p.spinPerSecond * dt;
    }
    // Survivors keep their order, so older particles are still drawn before newer ones.
    std::erase_if(particles_, [](const Particle& p) { return p.life <= 0; });
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& toWorld, Opacity opacity) {
    if (!texture_ || particles_.empty() || opacity == kTransparent) return;
    const ParticleDefinition& d = *definition_;
    // Free and relative particles stay where they were born in their space: draw them at their
    // offset from the birth point, brought back into the emitter's space.
    AffineTransform fromBirthSpace;
    switch (d.positionType) {
        case ParticlePositionType::Free:
            fromBirthSpace = toWorld.inverse();
            break;
        case ParticlePositionType::Relative:
            fromBirthSpace = nodeToParentTransform().inverse();
            break;
        case ParticlePositionType::Grouped:
            break;
    }
    const bool grouped = d.positionType == ParticlePositionType::Grouped;
    // Flips the vertical offset and the spin together, as a mirrored motion also turns the other
    // way.
    const float mirror = d.mirrorY ? -1.0f : 1.0f;
    const Color3B tint = color();
    // A picture stored trimmed: each particle draws only the part its texels cover.
    const bool trimmed = texture_->isTrimmed();
    const Rect part = texture_->storedPart();
    // Same corner order as the quad below: bottom left, bottom right, top left, top right. The
    // picture's second coordinate runs down, so the bottom corners take 1.
    const Vec2 uv[4] = {texture_->storedUv({0, 1}), texture_->storedUv({1, 1}),
                        texture_->storedUv({0, 0}), texture_->storedUv({1, 0})};

    // Clearing keeps the capacity, so the vector's memory serves again in the next frame.
    quads_.clear();
    for (const Particle& p : particles_) {
        Vec2 centre{p.position.x, p.position.y * mirror};
        if (!grouped) centre += fromBirthSpace.apply(p.birthPoint);
        const float spin = p.spin * mirror * kRadiansPerDegree;
        const float half = p.size / 2;
        // Clockwise rotation of the half-diagonals (y up).
        const Vec2 right = Vec2{std::cos(spin), -std::sin(spin)} * half;
        const Vec2 up = Vec2{std::sin(spin), std::cos(spin)} * half;
        const Color4B c = shade(p.color, tint, opacity);
        const Quad whole{{{toWorld.apply(centre - right - up), uv[0], c},
                          {toWorld.apply(centre + right - up), uv[1], c},
                          {toWorld.apply(centre - right + up), uv[2], c},
                          {toWorld.apply(centre + right + up), uv[3], c}}};
        quads_.push_back(trimmed ? quadPart(whole, part) : whole);
    }
    renderer.drawQuads(texture_.get(), quads_, d.blend, globalZOrder());
}

}  // namespace engine
