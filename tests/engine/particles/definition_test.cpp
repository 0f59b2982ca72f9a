// Parsing particle plists into emitter settings: every key, the spellings tools use, blend
// enums, defaults and the warnings for odd but usable files, and unusable files.
#include <engine/ParticleDefinition.h>

#include <gtest/gtest.h>

#include <functional>

#include "ParticleFixture.h"

using namespace engine;
using particletest::LogCapture;
using particletest::Plist;

namespace {

// Feeds plist text to parseParticleDefinition and checks the settings it returns together with the
// warnings it logs. Most tests start from Plist::complete(), change or drop a key and pass the
// result through one of the two parse() helpers, so a difference in the outcome comes from that
// change. Table rows run with their own LogCapture, opened before the parse, so warnings are
// counted per row. Three outcomes are told apart: settings with no warning, settings with one
// warning, and no settings with one warning.
constexpr const char* kFile = "Spark.plist";

using Getter = std::function<float(const ParticleDefinition&)>;

std::optional<ParticleDefinition> parse(const std::string& text) {
    return parseParticleDefinition(text, kFile);
}

std::optional<ParticleDefinition> parse(const Plist& plist) {
    return parse(plist.xml());
}

// Each row overwrites one key of a complete plist and reads one field back. The values differ from
// those complete() writes for the same keys, so a key that is ignored or stored in another field
// fails its row.
TEST(ParticleDefinitionTest, EveryKeyReachesItsOwnSetting) {
    struct Case {
        const char* key;
        double value;
        Getter get;
    };
    using D = const ParticleDefinition&;
    // The fallback -99 is used by no row, so an optional setting that stayed empty cannot pass for
    // a match. Enums and flags are turned into floats to fit the one Getter type; yCoordFlipped
    // maps a set mirrorY to -1, the number in the file.
    const Case cases[] = {
        {"maxParticles", 60, [](D d) { return static_cast<float>(d.maxParticles); }},
        {"duration", 0.3, [](D d) { return d.duration.value_or(-99); }},
        {"particleLifespan", 0.8, [](D d) { return d.lifespan; }},
        {"particleLifespanVariance", 0.2, [](D d) { return d.lifespanVariance; }},
        {"emitterType", 1, [](D d) { return static_cast<float>(d.mode); }},
        {"sourcePositionx", 12, [](D d) { return d.sourcePosition.x; }},
        {"sourcePositiony", 34, [](D d) { return d.sourcePosition.y; }},
        {"sourcePositionVariancex", 5, [](D d) { return d.sourcePositionVariance.x; }},
        {"sourcePositionVariancey", 6, [](D d) { return d.sourcePositionVariance.y; }},
        {"angle", 90, [](D d) { return d.angle; }},
        {"angleVariance", 180, [](D d) { return d.angleVariance; }},
        {"positionType", 2, [](D d) { return static_cast<float>(d.positionType); }},
        {"speed", 220, [](D d) { return d.gravity.speed; }},
        {"speedVariance", 20, [](D d) { return d.gravity.speedVariance; }},
        {"gravityx", 3, [](D d) { return d.gravity.acceleration.x; }},
        {"gravityy", -300, [](D d) { return d.gravity.acceleration.y; }},
        {"radialAcceleration", 7, [](D d) { return d.gravity.radialAcceleration; }},
        {"radialAccelVariance", 8, [](D d) { return d.gravity.radialAccelerationVariance; }},
        {"tangentialAcceleration", 9, [](D d) { return d.gravity.tangentialAcceleration; }},
        {"tangentialAccelVariance", 10,
         [](D d) { return d.gravity.tangentialAccelerationVariance; }},
        {"rotationIsDir", 1, [](D d) { return d.gravity.rotationIsDirection ? 1.0f : 0.0f; }},
        {"maxRadius", 100, [](D d) { return d.radial.maxRadius; }},
        {"maxRadiusVariance", 11, [](D d) { return d.radial.maxRadiusVariance; }},
        {"minRadius", 20, [](D d) { return d.radial.minRadius.value_or(-99); }},
        {"minRadiusVariance", 4, [](D d) { return d.radial.minRadiusVariance; }},
        {"rotatePerSecond", -90, [](D d) { return d.radial.rotatePerSecond; }},
        {"rotatePerSecondVariance", 15, [](D d) { return d.radial.rotatePerSecondVariance; }},
        {"startParticleSize", 24, [](D d) { return d.startSize; }},
        {"startParticleSizeVariance", 2, [](D d) { return d.startSizeVariance; }},
        {"finishParticleSize", 4, [](D d) { return d.finishSize.value_or(-99); }},
        {"finishParticleSizeVariance", 1, [](D d) { return d.finishSizeVariance; }},
        {"rotationStart", 15, [](D d) { return d.startSpin; }},
        {"rotationStartVariance", 5, [](D d) { return d.startSpinVariance; }},
        {"rotationEnd", 270, [](D d) { return d.endSpin; }},
        {"rotationEndVariance", 30, [](D d) { return d.endSpinVariance; }},
        {"startColorRed", 0.5, [](D d) { return d.startColor.r; }},
        {"startColorGreen", 0.25, [](D d) { return d.startColor.g; }},
        {"startColorBlue", 0.125, [](D d) { return d.startColor.b; }},
        {"startColorAlpha", 0.75, [](D d) { return d.startColor.a; }},
        {"startColorVarianceRed", 0.1, [](D d) { return d.startColorVariance.r; }},
        {"startColorVarianceAlpha", 0.2, [](D d) { return d.startColorVariance.a; }},
        {"finishColorGreen", 0.3, [](D d) { return d.finishColor.g; }},
        {"finishColorAlpha", 0, [](D d) { return d.finishColor.a; }},
        {"finishColorVarianceBlue", 0.4, [](D d) { return d.finishColorVariance.b; }},
        {"yCoordFlipped", -1, [](D d) { return d.mirrorY ? -1.0f : 1.0f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        LogCapture warnings;
        // Every value goes in as a real element, so integer settings such as maxParticles have to
        // accept a whole number in that form without a warning.
        const auto d = parse(Plist::complete().real(c.key, c.value));
        ASSERT_TRUE(d.has_value());
        EXPECT_FLOAT_EQ(c.get(*d), static_cast<float>(c.value));
        EXPECT_TRUE(warnings.lines.empty()) << warnings.joined();
    }
}

TEST(ParticleDefinitionTest, MinusOneMeansNoChangeForDurationFinishSizeAndMinRadius) {
    const auto d = parse(Plist::complete()
                             .real("duration", -1)
                             .real("finishParticleSize", -1)
                             .real("minRadius", -1));
    ASSERT_TRUE(d.has_value());
    EXPECT_FALSE(d->duration.has_value());
    EXPECT_FALSE(d->finishSize.has_value());
    EXPECT_FALSE(d->radial.minRadius.has_value());
    // Zero is an ordinary value, not "no change".
    const auto zero = parse(Plist::complete().real("duration", 0).real("finishParticleSize", 0));
    ASSERT_TRUE(zero.has_value());
    // An empty optional never equals a number, so these comparisons check that a value is present
    // as well as that it is zero.
    EXPECT_EQ(zero->duration, 0.0f);
    EXPECT_EQ(zero->finishSize, 0.0f);
}

TEST(ParticleDefinitionTest, SpellingsToolsUseParseToTheSameSettings) {
    const Plist base =
        Plist::complete().integer("maxParticles", 60).real("speed", 25).real("particleLifespan", 2);
    const std::string plain = base.xml();
    std::string commented = plain;
    const std::string keyLine = "\n    <key>";
    const std::string withComment = "\n  <!-- <key>speed</key><real>1</real> -->" + keyLine;
    // Puts a comment in front of every key line. The replacement ends with the very text being
    // searched for, so the search has to resume after the whole replacement; resuming at the same
    // place would find that ending again and never stop. The comment holds a speed of 1, which
    // would show up against the expected 25 if comments were read as content.
    for (std::size_t at = 0; (at = commented.find(keyLine, at)) != std::string::npos;
         at += withComment.size()) {
        commented.replace(at, keyLine.size(), withComment);
    }
    struct Case {
        const char* what;
        std::string text;
    };
    // The 7 in the replace calls is the length of the opening dict tag with its newline, so the
    // extra keys land ahead of all others. In the duplicate row that puts speed 99 first and the
    // original 25 last, and 25 must win. The unknown keys include a nested dict, whose inner key
    // must not disturb the pairing of the outer ones.
    const Case cases[] = {
        {"integers written as reals", Plist(base)
                                          .real("maxParticles", 60)
                                          .real("emitterType", 0)
                                          .real("blendFuncSource", 770)
                                          .xml()},
        {"reals written as integers",
         Plist(base).integer("speed", 25).integer("particleLifespan", 2).xml()},
        {"numbers in strings",
         Plist(base).string("speed", " 25 ").string("maxParticles", "60").xml()},
        {"exponent and plus sign", Plist(base)
                                       .set("speed", "<real>2.5e1</real>")
                                       .set("maxParticles", "<integer>+60</integer>")
                                       .xml()},
        {"keys in another order", base.reversed().xml()},
        {"comments between elements", commented},
        {"a duplicate key: the last one wins",
         std::string(plain).replace(plain.find("<dict>\n"), 7,
                                    "<dict>\n<key>speed</key><real>99</real>\n")},
        {"no declaration or doctype", plain.substr(plain.find("<plist"))},
        {"unknown keys and value elements",
         std::string(plain).replace(plain.find("<dict>\n"), 7,
                                    "<dict>\n<key>emissionRate</key><real>5</real><key>editor</key>"
                                    "<dict><key>a</key><array/></dict><key>stamp</key>"
                                    "<date>2020-01-01T00:00:00Z</date>\n")},
    };
    const auto expected = parse(plain);
    ASSERT_TRUE(expected.has_value());
    // Pins the reference to known numbers first; otherwise every spelling could agree with a
    // baseline that was itself read wrongly.
    EXPECT_EQ(expected->maxParticles, 60);
    EXPECT_EQ(expected->gravity.speed, 25);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture warnings;
        const auto d = parse(c.text);
        ASSERT_TRUE(d.has_value()) << warnings.joined();
        EXPECT_TRUE(*d == *expected);
        EXPECT_TRUE(warnings.lines.empty()) << warnings.joined();
    }
}

TEST(ParticleDefinitionTest, StringEntitiesAndCharacterReferencesAreDecoded) {
    // string() inserts its text unescaped, so the entities reach the parser as written. The
    // hexadecimal reference 2F is a slash, and the decoded name keeps it.
    const auto d =
        parse(Plist::complete().string("textureFileName", "a &amp; b&#x2F;c &lt;1&gt;.png"));
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->textureFileName, "a & b/c <1>.png");
}

TEST(ParticleDefinitionTest, LifeSpanSpellingOfTheRelatedFormatIsAccepted) {
    // The usual spelling is erased first because a lifespan is required: if the other one were not
    // recognised, parse() would return nothing, and if both were present the test could not tell
    // which was read.
    const auto d = parse(Plist::complete().erase("particleLifespan").real("particleLifeSpan", 3));
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->lifespan, 3);
}

// The table has 770 as SrcAlpha when it is the destination but as One when it is the source. A
// premultiplied colour already contains its alpha, so applying it again would darken soft edges:
// white at alpha 0.5 is stored as 0.5 and would be added as 0.25.
TEST(ParticleDefinitionTest, BlendEnumsMapToFactorsForPremultipliedTextures) {
    struct Case {
        int source, destination;
        BlendFunc expected;
        bool warns;
    };
    using F = BlendFactor;
    // A pair with one unsupported number is replaced as a whole by kBlendNormal, with a warning,
    // and the file stays usable.
    const Case cases[] = {
        {770, 771, {F::One, F::OneMinusSrcAlpha}, false},  // straight alpha: normal
        {770, 1, {F::One, F::One}, false},                 // additive glow
        {1, 771, {F::One, F::OneMinusSrcAlpha}, false},
        {1, 1, {F::One, F::One}, false},
        {774, 771, {F::DstColor, F::OneMinusSrcAlpha}, false},
        {774, 0, {F::DstColor, F::Zero}, false},
        {0, 768, {F::Zero, F::SrcColor}, false},
        {769, 772, {F::OneMinusSrcColor, F::DstAlpha}, false},
        {773, 775, {F::OneMinusDstAlpha, F::OneMinusDstColor}, false},
        {771, 770, {F::OneMinusSrcAlpha, F::SrcAlpha}, false},
        {776, 771, kBlendNormal, true},  // saturate: no such factor here
        {770, 776, kBlendNormal, true},  // saturate is a source factor only
        {12, 771, kBlendNormal, true},
        {770, 5000, kBlendNormal, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.source) + "/" + std::to_string(c.destination));
        LogCapture warnings;
        const auto d = parse(Plist::complete()
                                 .integer("blendFuncSource", c.source)
                                 .integer("blendFuncDestination", c.destination));
        ASSERT_TRUE(d.has_value());
        EXPECT_TRUE(d->blend == c.expected);
        EXPECT_EQ(warnings.lines.size(), c.warns ? 1u : 0u) << warnings.joined();
    }
}

TEST(ParticleDefinitionTest, MissingKeysTakeDefaultsWithOneWarningListingThem) {
    LogCapture warnings;
    // These two keys are the ones a file cannot do without; leaving either out makes it unusable,
    // as the last test here checks. Everything else is absent, yet there must be a single warning
    // for the whole list.
    const auto d = parse(Plist().integer("maxParticles", 5).real("particleLifespan", 1));
    ASSERT_TRUE(d.has_value());
    EXPECT_FALSE(d->duration.has_value());  // emits until stopped
    EXPECT_EQ(d->mode, EmitterMode::Gravity);
    EXPECT_EQ(d->positionType, ParticlePositionType::Free);
    EXPECT_TRUE(d->blend == kBlendNormal);
    EXPECT_FALSE(d->mirrorY);
    EXPECT_TRUE(d->startColor == (Color4F{0, 0, 0, 0}));
    EXPECT_EQ(d->startSize, 0);
    EXPECT_TRUE(d->textureFileName.empty());
    // Must be an ASSERT, as the checks below index the first line and an empty list would be read
    // out of bounds.
    ASSERT_EQ(warnings.lines.size(), 1u) << warnings.joined();
    EXPECT_NE(warnings.lines[0].find(kFile), std::string::npos);
    EXPECT_NE(warnings.lines[0].find("startParticleSize"), std::string::npos);
    // Optional extensions are not "missing".
    EXPECT_EQ(warnings.lines[0].find("positionType"), std::string::npos);
    EXPECT_EQ(warnings.lines[0].find("yCoordFlipped"), std::string::npos);
}

TEST(ParticleDefinitionTest, KeysOfTheOtherModeAreNotMissed) {
    // complete() holds the keys of both modes, so removing the gravity ones leaves a plist with
    // just the radial set. Which keys count as missing therefore depends on emitterType.
    Plist radialOnly = Plist::complete().integer("emitterType", 1);
    for (const char* key :
         {"speed", "speedVariance", "gravityx", "gravityy", "radialAcceleration",
          "radialAccelVariance", "tangentialAcceleration", "tangentialAccelVariance"}) {
        radialOnly.erase(key);
    }
    LogCapture warnings;
    const auto d = parse(radialOnly);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->mode, EmitterMode::Radial);
    EXPECT_TRUE(warnings.lines.empty()) << warnings.joined();
}

TEST(ParticleDefinitionTest, OddButUsableValuesAreReplacedWithOneWarning) {
    struct Case {
        const char* key;
        const char* element;
        Getter get;
        float expected;
    };
    using D = const ParticleDefinition&;
    // Two views of the outcome: count reads the stored limit, rate asks whether anything would be
    // emitted. The rows for zero particles and a negative lifespan use rate, so what is stored for
    // them is left open.
    const auto count = [](D d) { return static_cast<float>(d.maxParticles); };
    const auto rate = [](D d) { return d.emissionRate(); };
    // 100000 is cut down to kMaxParticlesCap and 60.5 to 60. A fraction is tolerated there in a
    // real element; 1.5 in an integer element makes the file unusable in the next test. Numbers
    // outside an enum's range and empty elements end up as 0.
    const Case cases[] = {
        {"maxParticles", "<integer>0</integer>", rate, 0},  // never emits
        {"particleLifespan", "<real>-1</real>", rate, 0},
        {"maxParticles", "<integer>100000</integer>", count, kMaxParticlesCap},
        {"maxParticles", "<real>60.5</real>", count, 60},
        {"emitterType", "<integer>5</integer>", [](D d) { return static_cast<float>(d.mode); }, 0},
        {"positionType", "<integer>9</integer>",
         [](D d) { return static_cast<float>(d.positionType); }, 0},
        {"yCoordFlipped", "<integer>0</integer>", [](D d) { return d.mirrorY ? 1.0f : 0.0f; }, 0},
        {"speed", "<real></real>", [](D d) { return d.gravity.speed; }, 0},
        {"emitterType", "<integer/>", [](D d) { return static_cast<float>(d.mode); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.element);
        LogCapture warnings;
        const auto d = parse(Plist::complete().real("speed", 50).set(c.key, c.element));
        ASSERT_TRUE(d.has_value()) << warnings.joined();
        EXPECT_FLOAT_EQ(c.get(*d), c.expected);
        ASSERT_EQ(warnings.lines.size(), 1u) << warnings.joined();
        EXPECT_NE(warnings.lines[0].find(kFile), std::string::npos);
    }
}

// The mentions text ties the single warning to its cause: the bad value, the key or the missing
// element must be named, so a file refused for a different reason fails its row.
TEST(ParticleDefinitionTest, UnusableFileGivesNothingAndOneWarningSayingWhy) {
    const std::string complete = Plist::complete().xml();
    // Extra text goes directly ahead of the first key. A lone key there is followed by another
    // key, and a lone value there has no key before it, so one helper builds both errors.
    const auto withInDict = [&](const std::string& extra) {
        return std::string(complete).replace(complete.find("<dict>\n"), 7, "<dict>\n" + extra);
    };
    struct Case {
        const char* what;
        std::string text;
        const char* mentions;
    };
    // The length of 10 keeps the zero byte inside the binary plist text, where a plain literal
    // would end. Several bad numbers are ones a lenient conversion takes: 1,5 read up to the comma
    // gives 1, and nan and inf are spellings strtod accepts. 1e999 is well formed but too large
    // even for a double.
    const Case cases[] = {
        {"not XML", "hello, particles", "not XML"},
        {"cut off half way", complete.substr(0, complete.size() / 2), "not XML"},
        {"no plist root", "<dict><key>a</key><real>1</real></dict>", "<plist>"},
        {"no dict", "<plist version=\"1.0\"><array/></plist>", "<dict>"},
        {"binary plist", std::string("bplist00\0\x01", 10), "binary"},
        {"no maxParticles", Plist::complete().erase("maxParticles").xml(), "maxParticles"},
        {"no particleLifespan", Plist::complete().erase("particleLifespan").xml(),
         "particleLifespan"},
        {"key without a value",
         std::string(complete).replace(complete.find("</dict>"), 7, "<key>orphan</key></dict>"),
         "orphan"},
        {"key followed by a key", withInDict("<key>first</key>"), "first"},
        {"value without a key", withInDict("<real>1</real>"), "without a key"},
        {"decimal comma", Plist::complete().set("speed", "<real>1,5</real>").xml(), "1,5"},
        {"word for a number", Plist::complete().set("maxParticles", "<integer>ten</integer>").xml(),
         "ten"},
        {"fraction in an integer",
         Plist::complete().set("maxParticles", "<integer>1.5</integer>").xml(), "1.5"},
        {"not a number", Plist::complete().set("angle", "<real>nan</real>").xml(), "nan"},
        {"infinity", Plist::complete().set("angle", "<real>inf</real>").xml(), "inf"},
        {"beyond float range", Plist::complete().set("angle", "<real>1e999</real>").xml(), "1e999"},
        {"word in a string", Plist::complete().string("speed", "fast").xml(), "fast"},
        {"boolean for a number", Plist::complete().set("speed", "<true/>").xml(), "speed"},
        {"number for the texture name", Plist::complete().integer("textureFileName", 3).xml(),
         "textureFileName"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture warnings;
        EXPECT_FALSE(parse(c.text).has_value());
        ASSERT_EQ(warnings.lines.size(), 1u) << warnings.joined();
        EXPECT_NE(warnings.lines[0].find(kFile), std::string::npos) << warnings.lines[0];
        EXPECT_NE(warnings.lines[0].find(c.mentions), std::string::npos) << warnings.lines[0];
    }
}

}  // namespace
