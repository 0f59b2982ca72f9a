// Particle systems: sparkle bursts, flower rains, confetti, water and air streams, drifting stars.
#include "Particles.h"

#include <cstdio>

namespace particles {

namespace {

using F = catalogue::Folder;
// These numbers go unchanged into the two blend keys of the plist. The star and spark entries pair
// kAlpha with kOne, so their colour is added to the background and overlaps grow brighter. The
// other entries pair it with kOneMinusAlpha, so a petal or drop covers what lies behind it in
// proportion to its alpha.
constexpr int kAlpha = 770, kOneMinusAlpha = 771, kOne = 1;

// clang-format off
constexpr ParticleEntry kParticles[] = {
    {"BgStar.plist", F::Resources,
     {40, -1, 4.0, 1.0, 90, 20, 22, 10, 0, 0, 0, 0, 520, 220, 24, 10, 10, 0, 90, 180, 90,
      {1.0, 0.9, 0.5, 0.9}, {0.0, 0.1, 0.3, 0.1}, {1.0, 0.8, 0.6, 0.0}, kAlpha, kOne,
      "particleStar.png"},
     "golden stars drifting up behind the loading screen (endless)"},
    {"toolCompletemakeup.plist", F::Common,
     {70, 0.25, 0.9, 0.3, 90, 180, 240, 90, 0, -220, 0, 0, 10, 10, 34, 12, 6, 0, 180, 360, 180,
      {1.0, 0.85, 0.45, 1.0}, {0.0, 0.15, 0.4, 0.0}, {1.0, 0.5, 0.8, 0.0}, kAlpha, kOne,
      "particleSpark.png"},
     "sparkle burst (0.25 s, removes itself)"},
    {"Flowerpart1.plist", F::Common,
     {90, 0.7, 3.0, 0.6, 90, 65, 460, 140, 0, -420, 0, 0, 60, 20, 40, 10, 34, 0, 180, 540, 360,
      {1.0, 1.0, 1.0, 1.0}, {0.0, 0.1, 0.1, 0.0}, {1.0, 1.0, 1.0, 0.0}, kAlpha, kOneMinusAlpha,
      "particleMarigold.png"},
     "marigolds thrown up from the centre, falling (0.7 s, removes itself)"},
    {"Flowerpart2.plist", F::Common,
     {90, 0.7, 3.2, 0.6, 90, 85, 380, 150, 0, -300, 0, 40, 80, 20, 30, 8, 26, 0, 180, -360, 360,
      {1.0, 1.0, 1.0, 1.0}, {0.0, 0.2, 0.2, 0.0}, {1.0, 1.0, 1.0, 0.0}, kAlpha, kOneMinusAlpha,
      "particlePetal.png"},
     "rose petals thrown up and fluttering down (0.7 s, removes itself)"},
    {"FlowerParticle.plist", F::Common,
     {160, 2.5, 3.2, 0.4, 90, 10, 650, 90, 0, -500, 0, 0, 540, 30, 30, 8, 26, 0, 180, 360, 360,
      {1.0, 1.0, 1.0, 1.0}, {0.0, 0.2, 0.2, 0.0}, {1.0, 1.0, 1.0, 0.2}, kAlpha, kOneMinusAlpha,
      "particlePetal.png"},
     "petal shower over the whole width (2.5 s each restart)"},
    {"PartyParticle1.plist", F::BaratView,
     {110, 0.5, 2.6, 0.5, 120, 22, 620, 160, 0, -380, 0, 0, 10, 10, 16, 5, 12, 0, 180, 720, 360,
      {1.0, 0.6, 0.6, 1.0}, {0.0, 0.4, 0.4, 0.0}, {1.0, 0.8, 0.8, 0.6}, kAlpha, kOneMinusAlpha,
      "particleConfetti.png"},
     "confetti cannon to the upper left (0.5 s)"},
    {"PartyParticle2.plist", F::BaratView,
     {110, 0.5, 2.6, 0.5, 60, 22, 620, 160, 0, -380, 0, 0, 10, 10, 16, 5, 12, 0, 180, -720, 360,
      {0.6, 0.8, 1.0, 1.0}, {0.4, 0.2, 0.0, 0.0}, {0.8, 0.9, 1.0, 0.6}, kAlpha, kOneMinusAlpha,
      "particleConfetti.png"},
     "confetti cannon to the upper right (0.5 s)"},
    {"PartyParticle3.plist", F::BaratView,
     {130, 0.6, 2.8, 0.5, 90, 55, 560, 160, 0, -360, 0, 0, 40, 10, 15, 5, 11, 0, 180, 540, 360,
      {1.0, 0.85, 0.3, 1.0}, {0.0, 0.15, 0.5, 0.0}, {1.0, 0.9, 0.6, 0.6}, kAlpha, kOneMinusAlpha,
      "particleConfetti.png"},
     "golden confetti fountain straight up (0.6 s)"},
    {"waterPour.plist", F::HaldiView,
     {120, -1, 0.45, 0.05, 262, 5, 90, 20, 0, -620, 0, 0, 5, 2, 16, 4, 10, 0, 0, 0, 0,
      {0.75, 0.9, 1.0, 0.85}, {0.1, 0.05, 0.0, 0.1}, {0.85, 0.95, 1.0, 0.6}, kAlpha,
      kOneMinusAlpha, "particleDrop.png"},
     "water pouring from the jug's spout into the bowl (runs until stopped)"},
    {"showerParticle.plist", F::MehndiView,
     {150, -1, 0.6, 0.1, 270, 12, 380, 60, 0, -300, 0, 0, 12, 4, 12, 4, 8, 0, 0, 0, 0,
      {0.7, 0.88, 1.0, 0.9}, {0.1, 0.05, 0.0, 0.1}, {0.85, 0.95, 1.0, 0.3}, kAlpha,
      kOneMinusAlpha, "particleDrop.png"},
     "shower spray (runs with the tool)"},
    {"drier.plist", F::MehndiView,
     {60, -1, 0.7, 0.15, 90, 14, 300, 50, 0, 0, 0, 0, 6, 6, 20, 6, 70, 0, 90, 180, 90,
      {1.0, 0.97, 0.9, 0.45}, {0.0, 0.03, 0.1, 0.1}, {1.0, 1.0, 1.0, 0.0}, kAlpha,
      kOneMinusAlpha, "particlePuff.png"},
     "warm air puffs from the drier (runs with the tool)"},
};
// clang-format on

}  // namespace

// The span views the constant table itself, so it stays valid for the whole run and nothing is
// copied. The function shares its name with the namespace that holds Folder; the alias F still
// compiles because lookup of a name before :: ignores functions.
std::span<const ParticleEntry> catalogue() {
    return kParticles;
}

// Appends one key and value after another to a single string, in the order of the calls below, so
// equal emitters give equal text. Keys that have no field in Emitter are written as constants.
std::string plist(const Emitter& e) {
    std::string s =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n";
    // Four significant digits: 0.25 stays "0.25" and -720 stays "-720", but 12340 would become
    // "1.234e+04". The decimal point follows the C locale, which has to keep a dot for the file to
    // read back as intended.
    auto real = [&s](const char* key, double v) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.4g", v);
        s += std::string("    <key>") + key + "</key>\n    <real>" + buf + "</real>\n";
    };
    // Neither helper escapes its key, so keys must stay free of characters that XML reserves, such
    // as & and <.
    auto integer = [&s](const char* key, int v) {
        s += std::string("    <key>") + key + "</key>\n    <integer>" + std::to_string(v) +
             "</integer>\n";
    };
    // The order must match the RGBA order of the colour arrays, since one index picks both the
    // key's suffix and the value.
    const char* ch[4] = {"Red", "Green", "Blue", "Alpha"};
    integer("maxParticles", e.maxParticles);
    // The endless emitters pass their -1 through as it is; nothing here treats it specially.
    real("duration", e.duration);
    real("particleLifespan", e.life);
    real("particleLifespanVariance", e.lifeVar);
    integer("emitterType", 0);
    // The source itself sits at zero and the spawn box spreads around it: a spawnX of 540 gives x
    // offsets from -540 to 540.
    real("sourcePositionx", 0);
    real("sourcePositiony", 0);
    real("sourcePositionVariancex", e.spawnX);
    real("sourcePositionVariancey", e.spawnY);
    real("angle", e.angle);
    real("angleVariance", e.angleVar);
    real("speed", e.speed);
    real("speedVariance", e.speedVar);
    real("gravityx", e.gravityX);
    // Negative pulls down, against an angle of 90. A marigold of Flowerpart1 thrown straight up at
    // 460 under -420 peaks after about 1.1 s, some 252 units up, and falls for the rest of its 3 s
    // life.
    real("gravityy", e.gravityY);
    real("radialAcceleration", e.radialAccel);
    real("radialAccelVariance", 0);
    real("tangentialAcceleration", e.tangentialAccel);
    // The spread is derived, not stored: half the acceleration itself. Flowerpart2's 40 gives 20,
    // so its petals get between 20 and 60 and do not all curl alike.
    real("tangentialAccelVariance", e.tangentialAccel == 0 ? 0 : e.tangentialAccel / 2);
    real("maxRadius", 0);
    real("maxRadiusVariance", 0);
    real("minRadius", 0);
    real("minRadiusVariance", 0);
    real("rotatePerSecond", 0);
    real("rotatePerSecondVariance", 0);
    real("startParticleSize", e.startSize);
    real("startParticleSizeVariance", e.startSizeVar);
    real("finishParticleSize", e.endSize);
    // Sizes vary at birth only; particles of one emitter all head for the same end size. The
    // drier's puffs start at 14 to 26 and grow to 70.
    real("finishParticleSizeVariance", 0);
    real("rotationStart", e.spinStart);
    real("rotationStartVariance", e.spinStartVar);
    // Start and end angles vary separately, so the turn over a life varies by both. Flowerpart1
    // starts within -180 to 180 and ends within 180 to 900, a turn of 0 to 1080 degrees.
    real("rotationEnd", e.spinEnd);
    real("rotationEndVariance", e.spinEndVar);
    for (int i = 0; i < 4; ++i) {
        // The joined key is a temporary that lives until the call returns, which is long enough
        // because the helper copies the characters into s.
        real((std::string("startColor") + ch[i]).c_str(), e.start[i]);
        real((std::string("startColorVariance") + ch[i]).c_str(), e.startVar[i]);
        real((std::string("finishColor") + ch[i]).c_str(), e.end[i]);
        // With no spread at the end, particles that began in different tints finish in the very
        // same colour.
        real((std::string("finishColorVariance") + ch[i]).c_str(), 0);
    }
    integer("blendFuncSource", e.blendSrc);
    integer("blendFuncDestination", e.blendDst);
    // The same for each emitter. Angles and gravity are written with the signs they have in the
    // table, where up is positive.
    integer("yCoordFlipped", 1);
    // Only the file name is stored, not the image data. The string_view is copied into a
    // std::string first because the + chain needs one.
    s += "    <key>textureFileName</key>\n    <string>" + std::string(e.texture) + "</string>\n";
    s += "</dict>\n</plist>\n";
    return s;
}

}  // namespace particles
