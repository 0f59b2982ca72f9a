// People of the art: big-eyed heads and standing bodies drawn in any y-up frame. Every face uses
// the same proportions (eyes at (+-0.49 R, +0.3 R)), so blink sprites and makeup layers made for
// one head fit any head of the same radius.
#pragma once

#include "Paint.h"

namespace art {

struct Pt {
    double x = 0, y = 0;
};

struct Person {
    bool female = true;
    Rgb skin = kSkin;
    Rgb hair = kHair;
    Rgb top = kRed;       // blouse / kurta / coat
    Rgb bottom = kRed;    // skirt / trousers
    Rgb trim = kGold;     // borders
    Rgb drape = kGold;    // dupatta, stole or turban cloth
    int headwear = 0;     // 0 hair only, 1 turban, 2 veil over the head, 3 flowers in the hair
    bool jewels = false;  // bride's tikka, earrings, necklace
    bool legs = false;    // true: legs show under a short kurta / coat (hemY above the feet)
};

// Face proportions relative to the head radius.
constexpr double kEyeDx = 0.49, kEyeDy = 0.30, kEyeRx = 0.15, kEyeRy = 0.19;

// A standing figure: all points in the drawing frame.
struct Build {
    double cx = 0;
    double headY = 0, headR = 0;
    double neckY = 0;
    double shoulderY = 0, shoulderW = 0;
    double waistY = 0, waistW = 0;
    double hemY = 0, hemW = 0;
    double footY = 0, legW = 0, legGap = 0;
    double armW = 0;
    Pt shoulderL, elbowL, handL, shoulderR, elbowR, handR;
};

// Chibi proportions: a figure of the given height with its feet centred at (cx, footY), arms
// hanging; armL / armR rotate the arms about the shoulders (degrees, counter-clockwise); coat
// ends the top at the knees (kurta, sherwani) instead of the waist (blouse over a lehenga).
Build chibi(double cx, double footY, double height, double armL = 0, double armR = 0,
            bool coat = false);
// Re-aims one arm of a build (degrees counter-clockwise from hanging down, elbow bend in degrees).
void aimArm(Build& b, bool left, double angle, double bend = 0);

void drawHead(cairo_t* cr, const Person& p, double cx, double cy, double r, double lw,
              bool eyesClosed = false, bool smileOpen = true);
// The groom's safa over a head of radius r centred at (cx, cy).
void drawTurban(cairo_t* cr, double cx, double cy, double r, Rgb cloth, double lw);
// Closed lids only, to lay over open eyes of a head of radius r centred at (cx, cy).
void drawClosedEyes(cairo_t* cr, double cx, double cy, double r, Rgb skin, double lw);
void drawEyes(cairo_t* cr, double cx, double cy, double r, bool female, double lw);
void drawMouth(cairo_t* cr, double cx, double cy, double r, bool open, double lw);

void drawLegs(cairo_t* cr, const Person& p, const Build& b, double lw);
void drawTorso(cairo_t* cr, const Person& p, const Build& b, double lw);
void drawArm(cairo_t* cr, const Person& p, const Build& b, bool left, double lw);
void drawHand(cairo_t* cr, Rgb skin, double x, double y, double r, double lw);
// Legs, torso, arms and head in that order.
void drawFigure(cairo_t* cr, const Person& p, const Build& b, double lw, bool eyesClosed = false);

// The baraat guests (index 0..4) in the procession layer's space; fills in their outfit.
Build baratGuest(int index, Person& person);

// Outfits used across the scenes.
Person bride(Rgb dress, Rgb drape);
Person groom(Rgb coat, Rgb turban);
// A wedding's couple (sub-level 1 to 4): one outfit pair that every scene from the rites on
// draws, so that the bride and the groom keep their clothes through the wedding.
Person weddingBride(int subLevel);
Person weddingGroom(int subLevel);

}  // namespace art
