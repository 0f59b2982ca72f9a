// The ten photo-shoot poses of the couple: where each stands, how each arm is held (Figures.h
// aimArm angles) and what one of them holds. Shared by the pose skeletons and their thumbnails.
#pragma once

#include "Figures.h"

namespace art {

struct ArmPose {
    double angle = 0, bend = 0;
};

enum class Prop { None, Bouquet, Rose, Phone, Garland, Heart };

struct CouplePose {
    double brideX, groomX;
    ArmPose brideL, brideR, groomL, groomR;
    Prop prop;
    bool groomHolds;  // the prop is in the groom's hand (else the bride's)
    bool leftHand;    // ... in that person's left hand (as seen), else the right
};

// Pose 1..10.
const CouplePose& couplePose(int pose);

// The couple's builds for a pose, feet at footY, the groom h tall.
void poseBuilds(const CouplePose& p, double footY, double h, Build& bride, Build& groom);

// Draws the pose's prop at the holding hand; other is the partner's nearer hand (the garland
// runs between the two).
void drawProp(cairo_t* cr, Prop prop, Pt hand, Pt other, double scale, double lw);

}  // namespace art
