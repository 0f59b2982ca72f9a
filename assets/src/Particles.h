// The particle catalogue: each plist the scenes name, written as an XML property list in the
// emitter format the engine reads (textures are PNGs of the image catalogue).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "Catalogue.h"

namespace particles {

struct Emitter {
    int maxParticles;
    double duration;  // seconds of emission; -1 forever (the scene stops it)
    double life, lifeVar;
    double angle, angleVar;  // degrees, 90 = up
    double speed, speedVar;
    double gravityX, gravityY;
    double radialAccel, tangentialAccel;
    double spawnX, spawnY;  // half-size of the spawn box
    double startSize, startSizeVar, endSize;
    double spinStart, spinStartVar, spinEnd, spinEndVar;
    double start[4], startVar[4], end[4];  // RGBA 0..1
    int blendSrc, blendDst;
    std::string_view texture;
};

struct ParticleEntry {
    std::string_view name;
    catalogue::Folder folder;
    Emitter emitter;
    std::string_view what;
};

std::span<const ParticleEntry> catalogue();
std::string plist(const Emitter& e);

}  // namespace particles
