// Turns the plist dictionary of a particle file into emitter settings: typed values, defaults for
// missing keys, the GL blend enums, and the checks that keep a questionable file usable.
#include <engine/ParticleDefinition.h>

#include <engine/Log.h>

#include "core/Strings.h"
#include "particles/Plist.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

using plist::Kind;

// Designer exports write every key they know, so an expected key that is missing is noted;
// optional ones are not written by every tool.
enum class Need { Expected, Optional };

// Reads a particle dictionary into a ParticleDefinition in three passes sharing one Fields object:
// emitter, modes, appearance. The emitter pass must come first, because it sets the mode that
// decides which keys the second pass expects. Typed reads record trouble and return a fallback, so
// the passes run on without checking for errors. At the end a recorded error discards the
// definition with a single warning; otherwise the collected notes are logged and the definition is
// returned. Blend factors arrive as GL numbers and are translated through a table of these pairs.
struct GlBlendFactor {
    int glValue;
    BlendFactor factor;
};

constexpr std::array<GlBlendFactor, 10> kBlendFactors{{
    {0, BlendFactor::Zero},
    {1, BlendFactor::One},
    {768, BlendFactor::SrcColor},
    {769, BlendFactor::OneMinusSrcColor},
    {770, BlendFactor::SrcAlpha},
    {771, BlendFactor::OneMinusSrcAlpha},
    {772, BlendFactor::DstAlpha},
    {773, BlendFactor::OneMinusDstAlpha},
    {774, BlendFactor::DstColor},
    {775, BlendFactor::OneMinusDstColor},
}};

constexpr int kGlSrcAlpha = 770;
constexpr int kGlOneMinusSrcAlpha = 771;
constexpr float kKeepStartValue = -1;  // duration, finish size, min radius: "no change"

// A number outside the table gives nullopt, and readBlend() then drops the whole pair.
std::optional<BlendFactor> blendFactor(int glValue) {
    for (const GlBlendFactor& known : kBlendFactors) {
        if (known.glValue == glValue) return known.factor;
    }
    return std::nullopt;
}

// At least one digit must follow the optional minus, so "" and "-" fail. Points and exponents fail
// too: "5.0" is no integer here.
bool isIntegerSyntax(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Digits, point and exponent only, after an optional minus: strtod alone would also take hex,
// "inf", a second sign and leading spaces.
bool isDecimalSyntax(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    if (text.empty() ||
        !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.')) {
        return false;
    }
    // This tests characters, not their order, so "1-2" and "1e" get through. parseNumber() rejects
    // them when strtod stops early.
    return std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == 'e' || c == 'E' ||
               c == '+' || c == '-';
    });
}

// A whole decimal number (optional sign and exponent) that fits a float, or nullopt.
std::optional<double> parseNumber(std::string_view text, bool integerOnly) {
    // The syntax checks accept only a minus, so a plus is removed first. Without the inner test,
    // "+-5" would then be read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (integerOnly ? !isIntegerSyntax(text) : !isDecimalSyntax(text)) return std::nullopt;
    const std::string copy(text);  // strtod reads up to a terminator
    char* stop = nullptr;
    // strtod sets errno on a range error but does not reset it on success, so an older ERANGE
    // would spoil a good value.
    errno = 0;
    const double value = std::strtod(copy.c_str(), &stop);
    // The stop test demands that the whole text was used: "1e" ends after the 1 and fails. The
    // float limit refuses values such as 1e39, which fit a double but not the float that real()
    // casts to.
    if (errno == ERANGE || stop != copy.c_str() + copy.size() || !std::isfinite(value) ||
        std::abs(value) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return value;
}

// Typed access to the dictionary. The first malformed value makes the file unusable; notes about
// usable oddities wait until the whole file is known to be usable.
class Fields {
public:
    // Keeps a reference, so the dictionary must outlive this object.
    explicit Fields(const plist::Dictionary& entries) : entries_(entries) {}

    bool has(std::string_view key) const { return entries_.contains(std::string(key)); }

    // The fallback covers both a missing key and a malformed value; the malformed one also sets
    // the error, so the definition is discarded in the end.
    float real(std::string_view key, float fallback, Need need = Need::Expected) {
        const std::optional<double> value = number(key, need);
        return value ? static_cast<float>(*value) : fallback;
    }

    int integer(std::string_view key, int fallback, Need need = Need::Expected) {
        const std::optional<double> value = number(key, need);
        if (!value) return fallback;
        const double whole = std::trunc(*value);
        // A fraction is cut toward zero and noted, not refused: 2.7 becomes 2 and -2.7 becomes -2.
        if (whole != *value) {
            note("key '" + std::string(key) + "' is not a whole number (" + format(*value) +
                 "); using " + format(whole));
        }
        constexpr double kLimit = std::numeric_limits<int>::max();
        // Casting a double outside the range of int is undefined, so it is clamped first: 1e10
        // becomes 2147483647.
        return static_cast<int>(std::clamp(whole, -kLimit, kLimit));
    }

    bool boolean(std::string_view key, bool fallback) {
        // Looked up as optional, so a missing flag takes the fallback without a note.
        const plist::Value* value = find(key, Need::Optional);
        if (value == nullptr) return fallback;
        if (value->kind == Kind::True) return true;
        if (value->kind == Kind::False) return false;
        // Any other kind goes through number(): 0 is false and other numbers are true. Text that
        // is not a number sets the error.
        const std::optional<double> asNumber = number(key, Need::Optional);
        return asNumber ? *asNumber != 0 : fallback;
    }

    std::string text(std::string_view key) {
        const plist::Value* value = find(key, Need::Optional);
        if (value == nullptr) return {};
        // Missing text is fine and reads as empty, but a value of another kind makes the file
        // unusable.
        if (value->kind == Kind::String) return value->text;
        fail("key '" + std::string(key) + "' should hold a <string> (line " +
             std::to_string(value->line) + ")");
        return {};
    }

    Color4F color(std::string_view prefix) {
        const std::string base(prefix);
        // The prefix "startColor" reads "startColorRed" and so on. Braced initialisers run left to
        // right, so missing channels are listed in this order.
        return {real(base + "Red", 0), real(base + "Green", 0), real(base + "Blue", 0),
                real(base + "Alpha", 0)};
    }

    void note(std::string message) { notes_.push_back(std::move(message)); }
    void fail(std::string message) {
        // Only the first error is kept, so the warning names the earliest problem in reading
        // order.
        if (!error_) error_ = std::move(message);
    }
    const std::optional<std::string>& error() const { return error_; }

    // The notes, the missing expected keys first (as one note).
    std::vector<std::string> notes() const {
        std::vector<std::string> all;
        if (!missing_.empty()) {
            std::string list;
            // Keys appear in the order they were asked for, joined by commas into one line, so a
            // sparse file does not flood the log.
            for (const std::string& key : missing_) list += (list.empty() ? "" : ", ") + key;
            all.push_back("missing keys, defaults used: " + list);
        }
        all.insert(all.end(), notes_.begin(), notes_.end());
        return all;
    }

private:
    // The shortest text that reads back as the same number.
    static std::string format(double value) {
        std::array<char, 32> buffer{};
        // Tries more digits until the text reads back equal: 2.5 fails with one digit and passes
        // with two. Seventeen digits are enough for any double.
        for (int precision = 1; precision <= 17; ++precision) {
            std::snprintf(buffer.data(), buffer.size(), "%.*g", precision, value);
            if (std::strtod(buffer.data(), nullptr) == value) break;
        }
        return buffer.data();
    }

    // The pointer refers into the dictionary itself. Null means missing, and this is the one place
    // where missing expected keys are recorded.
    const plist::Value* find(std::string_view key, Need need) {
        const auto found = entries_.find(std::string(key));
        if (found != entries_.end()) return &found->second;
        if (need == Need::Expected) missing_.emplace_back(key);
        return nullptr;
    }

    std::optional<double> number(std::string_view key, Need need) {
        const plist::Value* value = find(key, need);
        if (value == nullptr) return std::nullopt;
        const std::string where =
            "key '" + std::string(key) + "' (line " + std::to_string(value->line) + ")";
        const bool numeric = value->kind == Kind::Real || value->kind == Kind::Integer;
        // Strings are accepted as well as numbers, since their text is parsed below; other kinds
        // are an error.
        if (!numeric && value->kind != Kind::String) {
            fail(where + " should hold a number");
            return std::nullopt;
        }
        const std::string_view text = trim(value->text);
        // An empty number element counts as 0 with a note. An empty string does not: it falls
        // through to parseNumber() and fails.
        if (text.empty() && numeric) {
            note("empty value of " + where + " read as 0");
            return 0.0;
        }
        // An integer element must hold plain digits, while real and string values may have a point
        // and an exponent.
        const std::optional<double> parsed = parseNumber(text, value->kind == Kind::Integer);
        if (!parsed) fail("malformed number '" + value->text + "' for " + where);
        // After a failure this is nullopt, as for a missing key; only the recorded error tells the
        // two apart.
        return parsed;
    }

    const plist::Dictionary& entries_;
    std::optional<std::string> error_;
    std::vector<std::string> missing_;
    std::vector<std::string> notes_;
};

// Compares exactly with -1, which a float holds exactly. Other negative values pass through
// unchanged.
std::optional<float> unlessKeep(float value) {
    return value == kKeepStartValue ? std::nullopt : std::optional<float>(value);
}

void readEmitter(Fields& f, ParticleDefinition& d) {
    // These two keys have no usable default, so their absence is an error. Reading still goes on,
    // and the error later keeps all notes from being logged.
    if (!f.has("maxParticles")) f.fail("missing key 'maxParticles'");
    // Accepts either spelling of the key; if a file has both, "particleLifespan" wins.
    const char* lifespanKey = f.has("particleLifespan") ? "particleLifespan" : "particleLifeSpan";
    if (!f.has(lifespanKey)) f.fail("missing key 'particleLifespan'");

    d.maxParticles = f.integer("maxParticles", 0);
    // A missing duration and an explicit -1 end the same way, as nullopt.
    d.duration = unlessKeep(f.real("duration", kKeepStartValue));
    d.lifespan = f.real(lifespanKey, 0);
    d.lifespanVariance = f.real("particleLifespanVariance", 0);
    d.sourcePosition = {f.real("sourcePositionx", 0), f.real("sourcePositiony", 0)};
    d.sourcePositionVariance = {f.real("sourcePositionVariancex", 0),
                                f.real("sourcePositionVariancey", 0)};
    d.angle = f.real("angle", 0);
    d.angleVariance = f.real("angleVariance", 0);

    // The cap is applied before the definition leaves this function, so later code sees at most
    // kMaxParticlesCap. The lower side is not clamped.
    if (d.maxParticles > kMaxParticlesCap) {
        f.note("maxParticles " + std::to_string(d.maxParticles) + " clamped to " +
               std::to_string(kMaxParticlesCap));
        d.maxParticles = kMaxParticlesCap;
    }
    // This is a note and not an error: the definition is still returned with the values as read.
    if (d.maxParticles <= 0 || d.lifespan <= 0) {
        f.note("maxParticles and particleLifespan must be positive: the system never emits");
    }

    const int mode = f.integer("emitterType", 0);
    if (mode != 0 && mode != 1) f.note("unknown emitterType " + std::to_string(mode) + "; using 0");
    // Anything but 1 means gravity, so an unknown type still gives a defined mode, which
    // readModes() depends on.
    d.mode = mode == 1 ? EmitterMode::Radial : EmitterMode::Gravity;

    const int position = f.integer("positionType", 0, Need::Optional);
    // The note and the choice below must agree: 1 and 2 have their own types, and every other
    // number falls to Free.
    if (position < 0 || position > 2) {
        f.note("unknown positionType " + std::to_string(position) + "; using 0");
    }
    d.positionType = position == 1   ? ParticlePositionType::Relative
                     : position == 2 ? ParticlePositionType::Grouped
                                     : ParticlePositionType::Free;
}

void readModes(Fields& f, ParticleDefinition& d) {
    // Both groups are read whatever the mode, but missing keys are noted only for the active one.
    // A radial file without "speed" gets 0 silently.
    const Need gravity = d.mode == EmitterMode::Gravity ? Need::Expected : Need::Optional;
    ParticleDefinition::Gravity& g = d.gravity;
    g.speed = f.real("speed", 0, gravity);
    g.speedVariance = f.real("speedVariance", 0, gravity);
    g.acceleration = {f.real("gravityx", 0, gravity), f.real("gravityy", 0, gravity)};
    g.radialAcceleration = f.real("radialAcceleration", 0, gravity);
    g.radialAccelerationVariance = f.real("radialAccelVariance", 0, gravity);
    g.tangentialAcceleration = f.real("tangentialAcceleration", 0, gravity);
    g.tangentialAccelerationVariance = f.real("tangentialAccelVariance", 0, gravity);
    g.rotationIsDirection = f.boolean("rotationIsDir", false);

    const Need radial = d.mode == EmitterMode::Radial ? Need::Expected : Need::Optional;
    ParticleDefinition::Radial& r = d.radial;
    r.maxRadius = f.real("maxRadius", 0, radial);
    r.maxRadiusVariance = f.real("maxRadiusVariance", 0, radial);
    // A missing key gives a radius of 0, not "no change"; only an explicit -1 gives nullopt.
    r.minRadius = unlessKeep(f.real("minRadius", 0, radial));
    r.minRadiusVariance = f.real("minRadiusVariance", 0, radial);
    r.rotatePerSecond = f.real("rotatePerSecond", 0, radial);
    r.rotatePerSecondVariance = f.real("rotatePerSecondVariance", 0, radial);
}

BlendFunc readBlend(Fields& f) {
    // With both keys missing, 770/771 is looked up and the return below makes it One and
    // OneMinusSrcAlpha.
    const int source = f.integer("blendFuncSource", kGlSrcAlpha);
    const int destination = f.integer("blendFuncDestination", kGlOneMinusSrcAlpha);
    const std::optional<BlendFactor> src = blendFactor(source);
    const std::optional<BlendFactor> dst = blendFactor(destination);
    // One unknown factor replaces both, so a known factor is not paired with a guessed one. The
    // note shows the raw numbers from the file.
    if (!src || !dst) {
        f.note("unsupported blend factors " + std::to_string(source) + "/" +
               std::to_string(destination) + "; using normal blending");
        return kBlendNormal;
    }
    // Textures are premultiplied: their colour already carries the source alpha.
    return {*src == BlendFactor::SrcAlpha ? BlendFactor::One : *src, *dst};
}

void readAppearance(Fields& f, ParticleDefinition& d) {
    d.startSize = f.real("startParticleSize", 0);
    d.startSizeVariance = f.real("startParticleSizeVariance", 0);
    // Here too the default is 0, so particles shrink to nothing when the key is missing; -1 gives
    // nullopt.
    d.finishSize = unlessKeep(f.real("finishParticleSize", 0));
    d.finishSizeVariance = f.real("finishParticleSizeVariance", 0);
    d.startSpin = f.real("rotationStart", 0);
    d.startSpinVariance = f.real("rotationStartVariance", 0);
    d.endSpin = f.real("rotationEnd", 0);
    d.endSpinVariance = f.real("rotationEndVariance", 0);
    d.startColor = f.color("startColor");
    d.startColorVariance = f.color("startColorVariance");
    d.finishColor = f.color("finishColor");
    d.finishColorVariance = f.color("finishColorVariance");
    d.blend = readBlend(f);

    const int flipped = f.integer("yCoordFlipped", 1, Need::Optional);
    if (flipped != 1 && flipped != -1) {
        f.note("yCoordFlipped must be 1 or -1, not " + std::to_string(flipped) + "; using 1");
    }
    // Only -1 mirrors. A missing key reads as 1, and any other number is noted and treated as 1.
    d.mirrorY = flipped == -1;

    // Both texts are stored as they are, empty when missing. Nothing is decoded here, so bad image
    // data does not make this parse fail.
    d.textureFileName = f.text("textureFileName");
    d.textureImageData = f.text("textureImageData");
}

}  // namespace

std::optional<ParticleDefinition> parseParticleDefinition(std::string_view document,
                                                          std::string_view fileName) {
    const std::string where = "particle file '" + std::string(fileName) + "': ";
    // Must stay alive as long as the Fields object below, which refers to its dictionary.
    const plist::ReadResult read = plist::readDictionary(document);
    if (!read.dictionary) {
        logWarning(where + read.error);
        return std::nullopt;
    }
    Fields fields(*read.dictionary);
    ParticleDefinition definition;
    readEmitter(fields, definition);
    readModes(fields, definition);
    readAppearance(fields, definition);
    // Checked once, after all passes, because a later pass can still set the first error. The
    // notes are dropped in that case.
    if (fields.error()) {
        logWarning(where + *fields.error() + "; the system draws nothing");
        return std::nullopt;
    }
    // Each note becomes its own warning with the file name in front, and none of them stops the
    // definition from being returned.
    for (const std::string& note : fields.notes()) logWarning(where + note);
    return definition;
}

}  // namespace engine
