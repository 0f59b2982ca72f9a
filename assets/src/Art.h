// Draw functions of every image, grouped by the scene that shows them. Each draws one file of the
// catalogue into a fresh transparent canvas of the catalogue's size; Args carries the numbers the
// file name was formatted with (sub-level, category, item, frame).
#pragma once

#include "Catalogue.h"

namespace art {

class Canvas;
using catalogue::Args;

// Icons of the round buttons (drawRoundButton's variant).
enum Icon {
    kIconLevel, kIconNext, kIconShare, kIconShare2, kIconHome, kIconClose, kIconCamera, kIconMore,
    kIconRate, kIconSoundOn, kIconSoundOff, kIconPrivacy, kIconLevelHome, kIconLevelMore,
};

// Kinds of room decoration (drawDecoration's variant is kind * 10 + sub-level).
enum Decoration { kArch = 1, kRug, kLamp, kPlant, kVase, kMirror, kWindow, kCurtain, kBrideArch };

// Textures of the particle systems (drawParticleTexture's variant).
enum ParticleTexture { kTexStar, kTexSpark, kTexPetal, kTexMarigold, kTexConfetti, kTexDrop, kTexPuff };

// Menus, loading, shared UI (ArtMenus.cpp, ArtCommon.cpp)
void drawLoadingBg(Canvas&, int v, const Args& n);
void drawLogo(Canvas&, int v, const Args& n);  // 1 colour, 2 pale base, 3 colour unlettered
void drawHomeTitle(Canvas&, int v, const Args& n);
void drawHomeFrame(Canvas&, int v, const Args& n);
void drawHomePlay(Canvas&, int v, const Args& n);
void drawHomePlayBack(Canvas&, int v, const Args& n);
void drawRoundButton(Canvas&, int v, const Args& n);  // a = icon id (see ArtCommon.cpp)
void drawSubBg(Canvas&, int v, const Args& n);
void drawSubTitle(Canvas&, int v, const Args& n);
void drawSubTile(Canvas&, int v, const Args& n);
void drawLevelBg(Canvas&, int v, const Args& n);
void drawLevelBook(Canvas&, int v, const Args& n);
void drawLevelBookUp(Canvas&, int v, const Args& n);
void drawLevelFlip(Canvas&, int v, const Args& n);  // a = frame 2..4, b = 0 left / 1 right
void drawLevelWhite(Canvas&, int v, const Args& n);
void drawLevelArrow(Canvas&, int v, const Args& n);  // a = -1 back, 1 next
void drawLevelThumb(Canvas&, int v, const Args& n);  // a = sub-level, b = level
void drawHint(Canvas&, int v, const Args& n);
void drawStrip(Canvas&, int v, const Args& n);
void drawDarkBlack(Canvas&, int v, const Args& n);
void drawBox(Canvas&, int v, const Args& n);
void drawBoxButton(Canvas&, int v, const Args& n);  // a = 1 yes, 0 no
void drawWatchVideo(Canvas&, int v, const Args& n);
void drawBurnSprite(Canvas&, int v, const Args& n);
void drawParticleTexture(Canvas&, int v, const Args& n);  // a = texture id
void drawFlash(Canvas&, int v, const Args& n);

// Haldi (ArtHaldi.cpp)
void drawHaldiBgItem(Canvas&, int v, const Args& n);  // a = item number of "HaldiBgItem%d"
void drawHaldiMPanel(Canvas&, int v, const Args& n);
void drawHaldiBowl(Canvas&, int v, const Args& n);     // a = 0 back, 1 front
void drawHaldiBowlContent(Canvas&, int v, const Args& n);  // a = 1 powder, 2 paste
void drawHaldiMTool(Canvas&, int v, const Args& n);    // a = 1 powder bowl, 2 water jug, 3 spoon
void drawHaldiPour(Canvas&, int v, const Args& n);     // a = 1 tilted bowl, 2 tilted jug, 3 spoon in bowl
void drawHaldiPowderFrame(Canvas&, int v, const Args& n);  // a = 11..15
void drawHaldiPanel(Canvas&, int v, const Args& n);
void drawHaldiTool(Canvas&, int v, const Args& n);     // a = 1, 11, 12, 2, 4, 5, 6
void drawHaldiGirl(Canvas&, int v, const Args& n);     // a = 0 plain, 1 covered in haldi
void drawHaldiEyeBlink(Canvas&, int v, const Args& n);
void drawHaldUse(Canvas&, int v, const Args& n);       // a = category 4..6, b = item
void drawHaldThumb(Canvas&, int v, const Args& n);

// Mehndi and ornaments (ArtMehndi.cpp)
void drawLimb(Canvas&, int v, const Args& n);          // a = 1 hand, 0 foot
void drawNails(Canvas&, int v, const Args& n);         // a = 1 hand, 0 foot; b = 1 mehndi on the nails
void drawMehndiDesign(Canvas&, int v, const Args& n);  // a = 1 hand, 0 foot; b = design; c = 0 paste, 1 stain
void drawMehndiThumb(Canvas&, int v, const Args& n);   // a = 1 hand, 0 foot; b = design
void drawMehndiPanel(Canvas&, int v, const Args& n);   // a = 1 list, 2 tools
void drawMehndiPanelTool(Canvas&, int v, const Args& n);  // a = tool 1..4
void drawMehndiTool(Canvas&, int v, const Args& n);    // a = tool 1..4 held in the hand
void drawOrnament(Canvas&, int v, const Args& n);      // a = 1 hand, 0 foot; b = category; c = item
void drawOrnamentThumb(Canvas&, int v, const Args& n);
void drawOrnamentMain(Canvas&, int v, const Args& n);  // a = 1 hand, 0 foot; b = category

// Makeup and dress-up (ArtDressup.cpp)
void drawMakeupBody(Canvas&, int v, const Args& n);    // a = 0 makeup portrait, 1 dress-up head
void drawMakeupUse(Canvas&, int v, const Args& n);     // a = tool 1..10, b = item 0..10
void drawMakeupThumb(Canvas&, int v, const Args& n);
void drawMakeupTool(Canvas&, int v, const Args& n);
void drawMakeupPanel(Canvas&, int v, const Args& n);   // a = 0 tools, 1 items
void drawDressUse(Canvas&, int v, const Args& n);      // a = dress 0..10
void drawDressThumb(Canvas&, int v, const Args& n);
void drawDressTool(Canvas&, int v, const Args& n);
void drawDressPanel(Canvas&, int v, const Args& n);
void drawDecoration(Canvas&, int v, const Args& n);    // a = decoration id (see ArtDressup.cpp)
void drawGroomFace(Canvas&, int v, const Args& n);
void drawGroomUse(Canvas&, int v, const Args& n);      // a = category 1..3, b = item
void drawGroomThumb(Canvas&, int v, const Args& n);
void drawGroomTool(Canvas&, int v, const Args& n);

// Mandap, ceremony, baraat (ArtCeremony.cpp)
void drawMandapLayer(Canvas&, int v, const Args& n);   // a = layer 1..4, b = item
void drawMandapThumb(Canvas&, int v, const Args& n);
void drawMandapTool(Canvas&, int v, const Args& n);
void drawMandapPanel(Canvas&, int v, const Args& n);   // a = sub-level
void drawHavan(Canvas&, int v, const Args& n);         // a = 1 back, 2 front
void drawFire(Canvas&, int v, const Args& n);          // a = frame 1..25
void drawVivahTool(Canvas&, int v, const Args& n);     // a = tool id
void drawVivahUse(Canvas&, int v, const Args& n);      // a = use id
void drawPopupArt(Canvas&, int v, const Args& n);      // a = id (bg, hands, tools, uses)
void drawBaratChar(Canvas&, int v, const Args& n);     // a = 1..5, b = 0 body, 1 closed eyes
void drawBaratShadow(Canvas&, int v, const Args& n);
void drawRibbon(Canvas&, int v, const Args& n);        // a = 1 whole, 2 cut
void drawBaratTool(Canvas&, int v, const Args& n);     // a = tool id

// Ring game, reception, photo shoot (ArtParty.cpp)
void drawRingArt(Canvas&, int v, const Args& n);       // a = id
void drawRingHand(Canvas&, int v, const Args& n);      // a = 1 groom, 2 bride; b = 1 rising arm, 2 in bowl
void drawMilkFrame(Canvas&, int v, const Args& n);     // a = frame 1..4
void drawReceptionFloor(Canvas&, int v, const Args& n);
void drawReceptionLayer(Canvas&, int v, const Args& n);  // a = category, b = item
void drawReceptionThumb(Canvas&, int v, const Args& n);
void drawPartyTool(Canvas&, int v, const Args& n);     // a = id
void drawPhotoBackdrop(Canvas&, int v, const Args& n); // a = sub-level, b = 1, c = item
void drawPhotoThumb(Canvas&, int v, const Args& n);    // a = sub-level (0 = pose), b = category, c = item
void drawPhotoFloor(Canvas&, int v, const Args& n);
void drawNoticeBox(Canvas&, int v, const Args& n);

// Scene backgrounds (ArtBackgrounds.cpp); a = sub-level
void drawHaldiMehndiBg(Canvas&, int v, const Args& n);
void drawMakeupBg(Canvas&, int v, const Args& n);
void drawDressBg(Canvas&, int v, const Args& n);
void drawGroomBg(Canvas&, int v, const Args& n);
void drawMandapBg(Canvas&, int v, const Args& n);
void drawRingBg(Canvas&, int v, const Args& n);
void drawRingCloseBg(Canvas&, int v, const Args& n);

}  // namespace art
