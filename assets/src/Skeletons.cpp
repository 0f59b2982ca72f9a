// Skeletons: people are split into parts (lower body, torso, arms, head, closed eyes, props) on
// bones hip -> torso -> head / arms; parts are drawn with the figure vocabulary, packed into one
// page, and animated with rotate / translate keys and an eye-blink attachment key. The couple's
// outfit is tinted at run time: each of their parts is drawn with the outfit black, and each
// outfit colour that shows in it adds a tint layer (an additive slot, see TintLayer.h) whose
// setup colour is the first wedding's.
#include "Skeletons.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "ArtKit.h"
#include "Canvas.h"
#include "Encoding.h"
#include "Figures.h"
#include "Poses.h"
#include "TintLayer.h"
#include "core/OutfitColours.h"

namespace skeletons {

namespace {

using art::Build;
using art::Canvas;
using art::Person;
using art::Rgb;
using Json = nlohmann::ordered_json;

struct Part {
    std::string name, bone;
    double x0, y0, x1, y1;  // bounds in skeleton space
    std::function<void(cairo_t*)> draw;
    bool visible = true;  // setup attachment shown
    // Set for a tint layer: the part is lit − draw, added over what is below in colour `tint`.
    std::function<void(cairo_t*)> lit = nullptr;
    std::uint32_t tint = 0;
};

// A parent must be added before its children, because Spine's reader looks it up among the bones
// already read. An empty parent marks the root.
struct Bone {
    std::string name, parent;
    double x, y;  // world position in the setup pose
};

struct Rig {
    std::vector<Bone> bones;
    std::vector<Part> parts;  // in draw order
    Json animations = Json::object();
};

// An unknown name yields the first bone, the root, instead of an error, so a misspelt bone leaves
// its part fixed to the root. The list must not be empty.
const Bone& bone(const Rig& r, const std::string& name) {
    for (const Bone& b : r.bones)
        if (b.name == name) return b;
    return r.bones.front();
}

// The couple's outfit as tint layers: the person made with both outfit colours black, and with
// only the dress or only the drape white; the layers' setup colours.
struct Tinted {
    Person plain, dressLit, drapeLit;
    outfit::Pair setup;
};

Tinted tinted(Person (*dressed)(Rgb, Rgb), outfit::Pair setup) {
    const Rgb black{}, white = art::kWhite;
    return {dressed(black, black), dressed(white, black), dressed(black, white), setup};
}

using PersonDraw = std::function<void(cairo_t*, const Person&)>;

// One part of a person; for a tinted person the part in black and its two tint layers after it.
void addPart(Rig& rig, Part part, const Person& p, const Tinted* tint, const PersonDraw& draw) {
    const Person& plain = tint ? tint->plain : p;
    part.draw = [draw, plain](cairo_t* cr) { draw(cr, plain); };
    rig.parts.push_back(part);
    if (!tint) return;
    const std::pair<const char*, const Person*> layers[] = {{"_dress", &tint->dressLit},
                                                            {"_drape", &tint->drapeLit}};
    for (auto [suffix, lit] : layers) {
        Part layer = part;
        layer.name += suffix;
        layer.lit = [draw, who = *lit](cairo_t* cr) { draw(cr, who); };
        layer.tint = lit == &tint->dressLit ? tint->setup.dress : tint->setup.drape;
        rig.parts.push_back(layer);
    }
}

// Adds one person's bones and parts with the given prefix (their outfit tinted when `tint`).
void addPerson(Rig& rig, const std::string& id, const Person& p, const Build& b, double lw,
               std::function<void(cairo_t*)> prop = nullptr, const Tinted* tint = nullptr) {
    rig.bones.push_back({id + "hip", "root", b.cx, b.waistY});
    rig.bones.push_back({id + "torso", id + "hip", b.cx, b.waistY});
    rig.bones.push_back({id + "head", id + "torso", b.cx, b.shoulderY});
    rig.bones.push_back({id + "armL", id + "torso", b.shoulderL.x, b.shoulderL.y});
    rig.bones.push_back({id + "armR", id + "torso", b.shoulderR.x, b.shoulderR.y});
    double w = std::max(b.hemW, b.shoulderW) + b.armW * 2;
    addPart(rig,
            {id + "lower", id + "hip", b.cx - w, b.footY - b.headR * 0.4, b.cx + w,
             b.waistY + b.headR * 0.3, nullptr},
            p, tint, [=](cairo_t* cr, const Person& who) { art::drawLegs(cr, who, b, lw); });
    addPart(rig,
            {id + "torso", id + "torso", b.cx - w, std::min(b.hemY, b.waistY) - b.headR * 0.3,
             b.cx + w, b.headY, nullptr},
            p, tint, [=](cairo_t* cr, const Person& who) { art::drawTorso(cr, who, b, lw); });
    for (int side = 0; side < 2; ++side) {
        bool left = side == 0;
        art::Pt s = left ? b.shoulderL : b.shoulderR, e = left ? b.elbowL : b.elbowR,
                h = left ? b.handL : b.handR;
        double pad = b.armW * 1.4;
        addPart(rig,
                {id + (left ? "armL" : "armR"), id + (left ? "armL" : "armR"),
                 std::min({s.x, e.x, h.x}) - pad, std::min({s.y, e.y, h.y}) - pad,
                 std::max({s.x, e.x, h.x}) + pad, std::max({s.y, e.y, h.y}) + pad, nullptr},
                p, tint,
                [=](cairo_t* cr, const Person& who) { art::drawArm(cr, who, b, left, lw); });
    }
    double r = b.headR;
    addPart(rig,
            {id + "head", id + "head", b.cx - 1.5 * r, b.headY - 1.55 * r, b.cx + 1.5 * r,
             b.headY + 1.75 * r, nullptr},
            p, tint,
            [=](cairo_t* cr, const Person& who) { art::drawHead(cr, who, b.cx, b.headY, r, lw); });
    rig.parts.push_back(
        {id + "eyes", id + "head", b.cx - 0.8 * r, b.headY, b.cx + 0.8 * r, b.headY + 0.6 * r,
         [=](cairo_t* cr) { art::drawClosedEyes(cr, b.cx, b.headY, r, p.skin, lw); }, false});
    if (prop) {
        rig.parts.push_back({id + "prop", id + "armR", b.handR.x - r * 1.2, b.handR.y - r * 1.2,
                             b.handR.x + r * 1.2, b.handR.y + r * 1.2, prop});
    }
}

// Each pair is a time in seconds and a value; field names the value. The nested braces become a
// JSON object because each inner pair starts with a string.
Json keys(std::initializer_list<std::pair<double, double>> values, const char* field) {
    Json a = Json::array();
    for (auto [t, v] : values) a.push_back({{"time", t}, {field, v}});
    return a;
}

Json translateKeys(std::initializer_list<std::pair<double, double>> dy) {
    Json a = Json::array();
    for (auto [t, v] : dy) a.push_back({{"time", t}, {"x", 0}, {"y", v}});
    return a;
}

// Body motion for one person: sway, head tilt, arm swings (degrees), bob (units) over dur.
Json motion(const std::string& id, double dur, double sway, double tilt, double armL, double armR,
            double bob) {
    double h = dur / 2, q = dur / 4;
    Json b;
    b[id + "hip"]["translate"] = translateKeys({{0, 0}, {q, bob}, {h, 0}, {h + q, bob}, {dur, 0}});
    b[id + "torso"]["rotate"] =
        keys({{0, 0}, {q, sway}, {h, 0}, {h + q, -sway}, {dur, 0}}, "angle");
    b[id + "head"]["rotate"] = keys({{0, 0}, {q, -tilt}, {h, 0}, {h + q, tilt}, {dur, 0}}, "angle");
    b[id + "armL"]["rotate"] =
        keys({{0, 0}, {q, armL}, {h, 0}, {h + q, armL * 0.4}, {dur, 0}}, "angle");
    b[id + "armR"]["rotate"] =
        keys({{0, 0}, {q, armR * 0.4}, {h, 0}, {h + q, armR}, {dur, 0}}, "angle");
    return b;
}

// A cheer for one person: both arms thrown up and waving while she hops, over dur.
Json cheer(const std::string& id, double dur, double hop) {
    double h = dur / 2, q = dur / 4;
    Json b;
    b[id + "hip"]["translate"] = translateKeys({{0, 0}, {q, hop}, {h, 0}, {h + q, hop}, {dur, 0}});
    b[id + "armL"]["rotate"] =
        keys({{0, -115}, {q, -140}, {h, -115}, {h + q, -140}, {dur, -115}}, "angle");
    b[id + "armR"]["rotate"] =
        keys({{0, 115}, {q, 140}, {h, 115}, {h + q, 140}, {dur, 115}}, "angle");
    b[id + "head"]["rotate"] = keys({{0, 0}, {q, 6}, {h, 0}, {h + q, -6}, {dur, 0}}, "angle");
    return b;
}

Json blink(const std::vector<std::string>& ids, double dur) {
    Json a;
    for (const std::string& id : ids) {
        // The lids show from the start and go at 60% of the duration, at 0.18 s of 0.3; a null
        // name clears the slot.
        a["slots"][id + "eyes"]["attachment"] = Json::array(
            {{{"time", 0}, {"name", id + "eyes"}}, {{"time", dur * 0.6}, {"name", nullptr}}});
        // These keys turn nothing. They stretch the animation to its full duration, which would
        // otherwise end with the attachment key at 60%.
        a["bones"][id + "head"]["rotate"] = keys({{0, 0}, {dur, 0}}, "angle");
    }
    return a;
}

// An animation of the same name is replaced. Slots are left out of the JSON unless given.
void addAnimation(Rig& rig, const std::string& name, Json bones, Json slots = Json()) {
    Json a;
    a["bones"] = std::move(bones);
    if (!slots.is_null()) a["slots"] = std::move(slots);
    rig.animations[name] = std::move(a);
}

// Shallow: a bone present in both takes its whole entry from more. Couples merge cleanly because
// their bone names start with b_ or g_.
void merge(Json& into, const Json& more) {
    for (auto it = more.begin(); it != more.end(); ++it) into[it.key()] = it.value();
}

// --- The rigs

void dholRig(Rig& rig, int v) {
    const Rgb outfits[3] = {art::hex(0xF7931E), art::hex(0x2E9E5B), art::hex(0x2F7BD8)};
    Person p = art::groom(outfits[v], art::hex(0xE53945));
    p.bottom = art::hex(0xFFF4DC);
    // The home screen's drummers (1 and 3) stand raised and a little to the left of their root,
    // over the play button's top (y 304) and clear of the right button column at 4:3.
    const bool onHomeScreen = v != 1;
    Build b =
        onHomeScreen ? art::chibi(-12, 20, 250, 0, 0, true) : art::chibi(0, -150, 300, 0, 0, true);
    // Hands at the two drum heads, ready to strike.
    art::aimArm(b, true, -20, 30);
    art::aimArm(b, false, 20, 30);
    addPerson(rig, "", p, b, 3);
    // The dhol hangs across the waist on a strap over the shoulder.
    // Drawn about a point 32 above the waist at the 300-high build, moved and scaled with the
    // build.
    const double u = b.headR / 50, wx = b.cx, wy = b.waistY + 32 * u;
    Part drum{"dhol",
              "torso",
              wx - 66 * u,
              wy - 72 * u,
              wx + 66 * u,
              wy + 40 * u,
              [wx, wy, u](cairo_t* cr) {
                  cairo_save(cr);
                  cairo_translate(cr, wx, wy);
                  cairo_scale(cr, u, u);
                  cairo_move_to(cr, -44, -20);
                  cairo_line_to(cr, 22, 36);
                  art::strokeLine(cr, art::hex(0x7B3F1D), 6);
                  cairo_move_to(cr, -52, -30);
                  cairo_curve_to(cr, -52, 14, 52, 14, 52, -30);
                  cairo_curve_to(cr, 52, -74, -52, -74, -52, -30);
                  cairo_close_path(cr);
                  art::fillGradient(cr, art::hex(0xE0457B), 4, art::hex(0xA3124A), -64, 3);
                  for (int i = 0; i < 6; ++i) {
                      cairo_move_to(cr, -40 + i * 16, 0);
                      cairo_line_to(cr, -32 + i * 16, -60);
                      cairo_line_to(cr, -24 + i * 16, 0);
                      art::strokeLine(cr, art::kGold, 2);
                  }
                  for (int s = -1; s <= 1; s += 2) {
                      art::ellipse(cr, s * 52, -30, 11, 34);
                      art::fillOutline(cr, art::hex(0xF3E2C0), 3);
                      art::ellipse(cr, s * 52, -30, 11, 34);
                      art::strokeLine(cr, art::kGold.darker(0.1), 2);
                  }
                  cairo_restore(cr);
              }};
    // Drumsticks: a curved dagga in the right hand, a thin cane in the left.
    Part dagga{"dagga",
               "armR",
               b.handR.x - 30,
               b.handR.y - 12,
               b.handR.x + 14,
               b.handR.y + 56,
               [h = b.handR](cairo_t* cr) {
                   cairo_move_to(cr, h.x, h.y);
                   cairo_curve_to(cr, h.x + 6, h.y + 30, h.x - 4, h.y + 46, h.x - 22, h.y + 48);
                   art::strokeLine(cr, art::hex(0x5D3A1A), 7);
                   cairo_move_to(cr, h.x, h.y);
                   cairo_curve_to(cr, h.x + 6, h.y + 30, h.x - 4, h.y + 46, h.x - 22, h.y + 48);
                   art::strokeLine(cr, art::hex(0xA86B3C), 4);
               }};
    Part tilli{"tilli",
               "armL",
               b.handL.x - 10,
               b.handL.y - 10,
               b.handL.x + 34,
               b.handL.y + 60,
               [h = b.handL](cairo_t* cr) {
                   cairo_move_to(cr, h.x, h.y);
                   cairo_line_to(cr, h.x + 24, h.y + 50);
                   art::strokeLine(cr, art::hex(0x5D3A1A), 5);
                   cairo_move_to(cr, h.x, h.y);
                   cairo_line_to(cr, h.x + 24, h.y + 50);
                   art::strokeLine(cr, art::hex(0xD9A066), 2.5);
               }};
    rig.parts.push_back(dagga);
    rig.parts.push_back(tilli);
    rig.parts.insert(rig.parts.begin() + 2, drum);
    addAnimation(rig, "idle", motion("", 0.44, 2, 3, 6, -6, -3));
    Json beat;
    beat["armL"]["rotate"] = keys({{0, 0}, {0.11, 35}, {0.22, 0}, {0.33, 10}, {0.44, 0}}, "angle");
    beat["armR"]["rotate"] =
        keys({{0, 0}, {0.11, -10}, {0.22, 0}, {0.33, -35}, {0.44, 0}}, "angle");
    beat["head"]["rotate"] = keys({{0, 0}, {0.11, 5}, {0.22, 0}, {0.33, -5}, {0.44, 0}}, "angle");
    beat["hip"]["translate"] =
        translateKeys({{0, 0}, {0.11, -6}, {0.22, 0}, {0.33, -6}, {0.44, 0}});
    addAnimation(rig, "animation 2", beat);
}

void swagatRig(Rig& rig) {
    // The bride's mother of the procession (guest 5), in procession-layer space minus the root.
    Person p;
    Build b = art::baratGuest(4, p);
    auto shift = [](art::Pt q) { return art::Pt{q.x - 384, q.y - 66}; };
    b.cx -= 384;
    b.headY -= 66;
    b.shoulderY -= 66;
    b.waistY -= 66;
    b.hemY -= 66;
    b.footY -= 66;
    b.shoulderL = shift(b.shoulderL);
    b.shoulderR = shift(b.shoulderR);
    b.elbowL = shift(b.elbowL);
    b.handL = shift(b.handL);
    // She holds the thali before her chest, above the ribbon across the gate and clear of the
    // groom beside her.
    b.elbowR = {b.shoulderR.x + 20, b.shoulderY - 100};
    b.handR = {b.shoulderR.x - 50, b.shoulderY - 95};
    double r = b.headR;
    addPerson(rig, "", p, b, 5, [r, b](cairo_t* cr) {
        double cx = b.handR.x, cy = b.handR.y + r * 0.2;
        art::ellipse(cr, cx, cy, r * 0.9, r * 0.3);
        art::fillOutline(cr, art::kGold, 4);
        art::diya(cr, cx, cy, r * 0.55, art::hex(0xC8622E), 3);
    });
    addAnimation(rig, "Idle", motion("", 1.33, 2, 3, 4, 3, -4));
    Json tap = motion("", 1.33, 1, 4, 2, 0, -2);
    tap["armR"]["rotate"] = keys({{0, 0}, {0.33, 25}, {0.66, 0}, {1.0, -25}, {1.33, 0}}, "angle");
    addAnimation(rig, "Tap", tap);
}

// The bride and the groom with their outfits tinted, in the first wedding's colours at setup.
void addCouple(Rig& rig, const Build& bb, const Build& gb) {
    const outfit::Couple& first = outfit::kWeddings[0];
    const Tinted bride = tinted(art::bride, first.bride), groom = tinted(art::groom, first.groom);
    addPerson(rig, "b_", bride.plain, bb, 3, nullptr, &bride);
    addPerson(rig, "g_", groom.plain, gb, 3, nullptr, &groom);
}

void coupleRig(Rig& rig, double brideX, double groomX, double footY, double h, double armBride,
               double armGroom) {
    addCouple(rig, art::chibi(brideX, footY, h * 0.94, 0, armBride),
              art::chibi(groomX, footY, h, armGroom, 0, true));
}

void mandapRig(Rig& rig) {
    coupleRig(rig, -111, 123, 0, 350, 10, -10);
    Build bb = art::chibi(-111, 0, 350 * 0.94);
    Build gb = art::chibi(123, 0, 350, 0, 0, true);
    // Varmala: a long loop of marigolds from the neck down to the waist, with a tassel.
    auto garlandAt = [](double cx, double top, double bottom, Rgb a) {
        return [cx, top, bottom, a](cairo_t* cr) {
            for (int i = 0; i <= 16; ++i) {
                double t = art::rad(195 + i * 9.4);
                double x = cx + std::cos(t) * 30, y = top + std::sin(t) * (top - bottom);
                art::marigold(cr, x, y, 10,
                              i % 4 == 2 ? art::kWhite
                              : i % 2    ? art::kMarigold
                                         : a,
                              1.2);
            }
            art::teardrop(cr, cx, bottom - 12, 16, 9, -90);
            art::fillOutline(cr, art::kGold, 1.2);
        };
    };
    double by = bb.shoulderY - 10, gy = gb.shoulderY - 10;
    rig.parts.push_back({"21", "b_torso", bb.cx - 50, bb.waistY - 40, bb.cx + 50, by + 24,
                         garlandAt(bb.cx, by + 10, bb.waistY, art::hex(0xF0437A))});
    rig.parts.push_back({"23", "g_torso", gb.cx - 50, gb.waistY - 40, gb.cx + 50, gy + 24,
                         garlandAt(gb.cx, gy + 10, gb.waistY, art::kMarigold)});
    // Mangalsutra: black beads to a gold pendant, long enough to show over the garland.
    rig.parts.push_back(
        {"20", "b_torso", bb.cx - 36, by - 58, bb.cx + 36, by + 8, [bb, by](cairo_t* cr) {
             art::beadString(cr, bb.cx - 24, by + 2, bb.cx, by - 44, bb.cx + 24, by + 2, 2.5, 5,
                             art::hex(0x222222), 0.4);
             art::teardrop(cr, bb.cx, by - 40, 14, 11, -90);
             art::fillOutline(cr, art::kGold, 1.2);
         }});
    double hy = bb.headY + bb.headR;
    // Sindoor in the parting, drawn right after the bride's head.
    Part sindoor{"5", "b_head", bb.cx - 6, hy - 24, bb.cx + 6, hy + 4, [bb, hy](cairo_t* cr) {
                     cairo_move_to(cr, bb.cx, hy);
                     cairo_line_to(cr, bb.cx, hy - 20);
                     art::strokeLine(cr, art::hex(0xD7192A), 5);
                 }};
    auto it = std::find_if(rig.parts.begin(), rig.parts.end(),
                           [](const Part& p) { return p.name == "b_eyes"; });
    rig.parts.insert(it + 1, sindoor);
    Json a = motion("b_", 2.0, 2, 4, 4, 6, -3);
    merge(a, motion("g_", 2.0, -2, -4, -5, 4, -3));
    addAnimation(rig, "animation", a);
    Json e = blink({"b_", "g_"}, 0.3);
    addAnimation(rig, "eb", e["bones"], e["slots"]);
}

void simpleCoupleRig(Rig& rig, double brideX, double groomX, double footY, double h) {
    coupleRig(rig, brideX, groomX, footY, h, 15, -15);
    Json a = motion("b_", 1.6, 2, 4, 5, 8, -3);
    merge(a, motion("g_", 1.6, -2, -4, -8, 5, -3));
    addAnimation(rig, "animation", a);
    Json e = blink({"b_", "g_"}, 0.3);
    addAnimation(rig, "eb", e["bones"], e["slots"]);
}

// The couple behind the ring bowl also cheers the end of the game, both together.
void ringCoupleRig(Rig& rig) {
    simpleCoupleRig(rig, -110, 110, -20, 300);
    Json c = cheer("b_", 0.8, 14);
    merge(c, cheer("g_", 0.8, 14));
    addAnimation(rig, "cheer", c);
}

// The first and second animation of each photo pose, as the photo-shoot scene plays them.
constexpr const char* kPoseAnimations[10][2] = {
    {"animation", "animation2"}, {"animation", "animation2"}, {"animation2", "eb"},
    {"animation", "animation2"}, {"animation", "eb"},         {"animation", "eb"},
    {"animation", "eb2"},        {"animation", "eb"},         {"animation", "eb"},
    {"animation", "eb"},
};

void photoRig(Rig& rig, int pose) {
    const art::CouplePose& p = art::couplePose(pose);
    Build bb, gb;
    art::poseBuilds(p, pose == 3 ? -200 : 0, 330, bb, gb);
    addCouple(rig, bb, gb);
    // A raised arm (with its tint layers) is drawn over the head, or the bride's veil would hide
    // it.
    auto raise = [&](const std::string& id, const char* arm, const art::ArmPose& a) {
        if (std::abs(a.angle) <= 100) return;
        const std::string name = id + arm;
        auto ofArm = [&](const Part& q) { return q.name.rfind(name, 0) == 0; };
        std::vector<Part> moved;
        std::copy_if(rig.parts.begin(), rig.parts.end(), std::back_inserter(moved), ofArm);
        std::erase_if(rig.parts, ofArm);
        auto eyes = std::find_if(rig.parts.begin(), rig.parts.end(),
                                 [&](const Part& q) { return q.name == id + "eyes"; });
        rig.parts.insert(eyes + 1, moved.begin(), moved.end());
    };
    raise("b_", "armL", p.brideL);
    raise("b_", "armR", p.brideR);
    raise("g_", "armL", p.groomL);
    raise("g_", "armR", p.groomR);
    // Props held in both hands stay on the root; the others move with their arm.
    bool between = p.prop == art::Prop::Garland || p.prop == art::Prop::Heart;
    if (p.prop != art::Prop::None) {
        art::Pt hand = between        ? bb.handR
                       : p.groomHolds ? (p.leftHand ? gb.handL : gb.handR)
                                      : (p.leftHand ? bb.handL : bb.handR);
        art::Pt other = between ? gb.handL : hand;
        std::string boneName =
            between ? "root"
                    : std::string(p.groomHolds ? "g_" : "b_") + (p.leftHand ? "armL" : "armR");
        double pad = 70;
        rig.parts.push_back({"prop", boneName, std::min(hand.x, other.x) - pad,
                             std::min(hand.y, other.y) - pad, std::max(hand.x, other.x) + pad,
                             std::max(hand.y, other.y) + pad,
                             [=](cairo_t* cr) { art::drawProp(cr, p.prop, hand, other, 1.1, 3); }});
    }
    // Raised arms wave; arms holding the shared prop keep still.
    auto swing = [&](const art::ArmPose& a, bool inner, double lively) {
        if (between && inner) return 0.0;
        return std::abs(a.angle) > 100 ? 12.0 * lively : 3.0 * lively;
    };
    auto sway = [&](double dur, double lively) {
        Json a = motion("b_", dur, 2 * lively, 4 * lively, -swing(p.brideL, false, lively),
                        swing(p.brideR, true, lively), -3 * lively);
        merge(a, motion("g_", dur, -2 * lively, -4 * lively, -swing(p.groomL, true, lively),
                        swing(p.groomR, false, lively), -3 * lively));
        return a;
    };
    for (const char* name : kPoseAnimations[pose - 1]) {
        std::string n = name;
        if (n == "eb" || n == "eb2") {
            Json e = blink(
                n == "eb" ? std::vector<std::string>{"b_", "g_"} : std::vector<std::string>{"b_"},
                0.3);
            addAnimation(rig, n, e["bones"], e["slots"]);
        } else {
            addAnimation(rig, n, n == "animation" ? sway(1.6, 1.0) : sway(1.0, 2.2));
        }
    }
}

constexpr SkeletonEntry kSkeletons[] = {
    {"dhol1", 0, "drummer in orange with a dhol: idle, animation 2"},
    {"dhol2", 1, "drummer in green: idle, animation 2"},
    {"dhol3", 2, "drummer in blue: idle, animation 2"},
    {"barat_swagat", 10, "the bride's mother with the aarti thali: Idle, Tap"},
    {"mandap", 20, "the couple at the mandap: animation, eb; slots 5, 20, 21, 23"},
    {"RingSearch", 30, "the couple behind the ring bowl: animation, eb, cheer"},
    {"reception", 40, "the couple on the reception stage: animation, eb"},
    {"photoCouple1", 51, "pose 1"},
    {"photoCouple2", 52, "pose 2"},
    {"photoCouple3", 53, "pose 3"},
    {"photoCouple4", 54, "pose 4"},
    {"photoCouple5", 55, "pose 5"},
    {"photoCouple6", 56, "pose 6"},
    {"photoCouple7", 57, "pose 7"},
    {"photoCouple8", 58, "pose 8"},
    {"photoCouple9", 59, "pose 9"},
    {"photoCouple10", 60, "pose 10"},
};

Rig buildRig(int v) {
    Rig rig;
    rig.bones.push_back({"root", "", 0, 0});
    if (v < 3)
        dholRig(rig, v);
    else if (v == 10)
        swagatRig(rig);
    else if (v == 20)
        mandapRig(rig);
    else if (v == 30)
        ringCoupleRig(rig);
    else if (v == 40)
        simpleCoupleRig(rig, -70, 70, 0, 340);
    else
        photoRig(rig, v - 50);
    return rig;
}

// A region of the page in pixels, measured from the top left with y down. It shares its index with
// the part it belongs to.
struct Placed {
    int x, y, w, h;
};

// A part drawn alone at its size, y up; a tint layer as lit − plain. Null for a tint layer whose
// colour does not show in the part.
std::unique_ptr<Canvas> drawPart(const Part& part) {
    const int w = static_cast<int>(std::ceil(part.x1 - part.x0));
    const int h = static_cast<int>(std::ceil(part.y1 - part.y0));
    auto paint = [&](const std::function<void(cairo_t*)>& draw) {
        auto canvas = std::make_unique<Canvas>(w, h);
        cairo_t* cr = canvas->cr();
        // Part space is y-up; its top-left corner (x0, y1) goes to the image's top-left.
        cairo_matrix_t m;
        cairo_matrix_init(&m, 1, 0, 0, -1, -part.x0, part.y1);
        cairo_set_matrix(cr, &m);
        draw(cr);
        return canvas;
    };
    auto image = paint(part.lit ? part.lit : part.draw);
    if (part.lit && !art::subtractPlain(image->surface(), paint(part.draw)->surface())) return {};
    return image;
}

// Cuts the part's image down to its drawn pixels (the atlas page then holds only those) and
// moves its bounds with it, so that every pixel stays where it was. False when nothing is drawn.
bool trim(Part& part, std::unique_ptr<Canvas>& image) {
    cairo_surface_t* surface = image->surface();
    cairo_surface_flush(surface);
    const int w = image->width(), h = image->height();
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            if ((row[x] >> 24) == 0) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return false;
    auto cut = std::make_unique<Canvas>(right - left + 1, bottom - top + 1);
    cairo_t* cr = cut->cr();
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, surface, -left, -top);
    cairo_paint(cr);
    part.x0 += left;
    part.y1 -= top;
    part.x1 = part.x0 + cut->width();
    part.y0 = part.y1 - cut->height();
    image = std::move(cut);
    return true;
}

std::string colourOf(std::uint32_t rgb) {
    char text[9];
    std::snprintf(text, sizeof text, "%06XFF", static_cast<unsigned>(rgb & 0xFFFFFF));
    return text;
}

}  // namespace

std::span<const SkeletonEntry> catalogue() {
    return kSkeletons;
}

bool write(const SkeletonEntry& entry, const std::string& dir, const std::string& reference,
           std::string& error) {
    Rig rig = buildRig(entry.variant);
    std::string name(entry.name);
    // Every part alone first, cut to what it draws: tint layers that add nothing are left out.
    std::vector<std::unique_ptr<Canvas>> images;
    std::vector<Part> kept;
    for (Part& part : rig.parts) {
        auto image = drawPart(part);
        if (!image || !trim(part, image)) continue;
        images.push_back(std::move(image));
        kept.push_back(std::move(part));
    }
    rig.parts = std::move(kept);
    // Shelf-pack the parts, tallest first.
    std::vector<size_t> order(rig.parts.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    auto sizeOf = [&](size_t i) {
        return std::pair<int, int>{images[i]->width(), images[i]->height()};
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return sizeOf(a).second > sizeOf(b).second; });
    int pageW = 1024;
    for (size_t i = 0; i < images.size(); ++i) pageW = std::max(pageW, sizeOf(i).first + 4);
    std::vector<Placed> placed(rig.parts.size());
    int x = 2, y = 2, shelf = 0;
    for (size_t i : order) {
        auto [w, h] = sizeOf(i);
        if (x + w + 2 > pageW) {
            x = 2;
            y += shelf + 2;
            shelf = 0;
        }
        placed[i] = {x, y, w, h};
        x += w + 2;
        shelf = std::max(shelf, h);
    }
    int pageH = 64;
    while (pageH < y + shelf + 2) pageH *= 2;

    Canvas page(pageW, pageH);
    cairo_t* cr = page.cr();
    cairo_identity_matrix(cr);
    for (size_t i = 0; i < images.size(); ++i) {
        cairo_set_source_surface(cr, images[i]->surface(), placed[i].x, placed[i].y);
        cairo_paint(cr);
    }
    const std::string file = name + ".png";
    if (!art::writeShipped(page.surface(), dir + "/" + file,
                           reference.empty() ? "" : reference + "/" + file, art::Loss::Invisible,
                           art::Trim::No, error))
        return false;

    std::string atlas = "\n" + name + ".png\nsize: " + std::to_string(pageW) + "," +
                        std::to_string(pageH) +
                        "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
    Json skin = Json::object();
    Json slots = Json::array();
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    for (size_t i = 0; i < rig.parts.size(); ++i) {
        const Part& p = rig.parts[i];
        const Placed& pl = placed[i];
        atlas += p.name + "\n  rotate: false\n  xy: " + std::to_string(pl.x) + ", " +
                 std::to_string(pl.y) + "\n  size: " + std::to_string(pl.w) + ", " +
                 std::to_string(pl.h) + "\n  orig: " + std::to_string(pl.w) + ", " +
                 std::to_string(pl.h) + "\n  offset: 0, 0\n  index: -1\n";
        const Bone& b = bone(rig, p.bone);
        double cx = p.x0 + pl.w / 2.0, cy = p.y1 - pl.h / 2.0;
        skin[p.name][p.name] = {{"x", std::round((cx - b.x) * 100) / 100},
                                {"y", std::round((cy - b.y) * 100) / 100},
                                {"width", pl.w},
                                {"height", pl.h}};
        Json slot = {{"name", p.name}, {"bone", p.bone}};
        if (p.lit) {
            slot["color"] = colourOf(p.tint);
            slot["blend"] = "additive";
        }
        if (p.visible) slot["attachment"] = p.name;
        slots.push_back(slot);
        minX = std::min(minX, p.x0);
        minY = std::min(minY, p.y0);
        maxX = std::max(maxX, p.x1);
        maxY = std::max(maxY, p.y1);
    }
    Json bones = Json::array();
    for (const Bone& b : rig.bones) {
        Json j = {{"name", b.name}};
        if (!b.parent.empty()) {
            const Bone& parent = bone(rig, b.parent);
            j["parent"] = b.parent;
            j["x"] = std::round((b.x - parent.x) * 100) / 100;
            j["y"] = std::round((b.y - parent.y) * 100) / 100;
        }
        bones.push_back(j);
    }
    Json doc;
    doc["skeleton"] = {{"hash", name},
                       {"spine", "3.8.99"},
                       {"x", std::floor(minX)},
                       {"y", std::floor(minY)},
                       {"width", std::ceil(maxX - minX)},
                       {"height", std::ceil(maxY - minY)}};
    doc["bones"] = bones;
    doc["slots"] = slots;
    doc["skins"] = Json::array({{{"name", "default"}, {"attachments", skin}}});
    doc["animations"] = rig.animations;

    std::ofstream json(dir + "/" + name + ".json", std::ios::binary);
    json << doc.dump() << "\n";
    std::ofstream at(dir + "/" + name + ".atlas", std::ios::binary);
    at << atlas;
    if (!json || !at) {
        error = "cannot write skeleton " + name;
        return false;
    }
    return true;
}

}  // namespace skeletons
