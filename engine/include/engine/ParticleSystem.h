// ParticleSystem: a node that emits, moves and draws particles as a plist file describes them
// (see ParticleDefinition). It simulates on its per-frame update while on stage (seconds, points
// in its own space) and draws every live particle as one batch of quads. The file is parsed once
// per process and shared; a file that cannot be used gives a system that draws nothing.
#pragma once

#include <engine/Node.h>
#include <engine/ParticleDefinition.h>
#include <engine/Texture.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct ParticleSystemOptions {
    std::string file;         // bare name of the plist on the search paths
    bool autoRemove = false;  // once finished (stopped, last particle dead), leave the parent
};

class ParticleSystem : public Node {
public:
    // Returns an autoreleased system, emitting from the start, placed at the file's source
    // position. Never null: a missing or malformed file (warned about once) or a texture that
    // cannot be loaded gives a system that draws nothing; without a usable file it is finished
    // from the start, so an auto-removing one leaves on its first update.
    static ParticleSystem* create(ParticleSystemOptions options);

    // Stops emitting; live particles play out.
    void stopSystem();
    // Kills every particle and emits again from the beginning (the duration counts anew).
    void resetSystem();
    // True while emitting: from creation or reset until stopped or the duration has passed.
    bool isEmitting() const { return emitting_; }
    // Not emitting and no particle alive.
    bool isFinished() const;
    std::size_t particleCount() const;

    void setAutoRemove(bool on) { autoRemove_ = on; }
    bool isAutoRemove() const { return autoRemove_; }
    const std::string& fileName() const { return fileName_; }
    // The settings in use; null when the file could not be used.
    const ParticleDefinition* definition() const { return definition_.get(); }
    // Null when neither the named image nor the embedded one could be loaded.
    Texture* texture() const { return texture_.get(); }

    // Forgets every particle file read so far, so the next system made from a name reads the
    // file again (a new process's state, between tests). Live systems keep their settings.
    static void purgeDefinitions();

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& toWorld, Opacity opacity) override;

protected:
    explicit ParticleSystem(ParticleSystemOptions options);
    ~ParticleSystem() override;

private:
    struct Particle;

    void emit(float dt);
    void spawn(Vec2 birthPoint);
    void advance(float dt);
    // Where the emitter origin is in the space the position type keeps particles in.
    Vec2 birthPoint() const;

    std::string fileName_;
    std::shared_ptr<const ParticleDefinition> definition_;
    RefPtr<Texture> texture_;
    float emissionRate_ = 0;
    bool autoRemove_ = false;
    bool emitting_ = false;
    double elapsed_ = 0;               // seconds emitted since start or reset
    double accumulator_ = 0;           // seconds of emission not yet turned into particles
    std::vector<Particle> particles_;  // in birth order (defined in the .cpp)
    std::vector<Quad> quads_;          // reused by every draw
};

}  // namespace engine
