// Draw functions of every image, grouped by the scene that shows them. Each draws one file of the
// catalogue into a fresh transparent canvas of the catalogue's size; Args carries the numbers the
// file name was formatted with (sub-level, category, item, frame). A comment says what v, the
// catalogue row's variant, and the numbers a, b, c pick, where the function reads them.
#pragma once

#include "Catalogue.h"

namespace art {

class Canvas;
using catalogue::Args;

// Icons of the round buttons (drawRoundButton's variant).
enum Icon {
    kIconLevel,
    kIconNext,
    kIconShare,
    kIconShare2,
    kIconHome,
    kIconClose,
    kIconCamera,
    kIconMore,
    kIconRate,
    kIconSoundOn,
    kIconSoundOff,
    kIconPrivacy,
    kIconLevelHome,
    kIconLevelMore
};

// Switches of the grown-ups' corner (drawCornerSwitch's variant).
enum CornerSwitch { kCornerSounds, kCornerMusic, kCornerNoAds, kCornerGate };

// Kinds of room decoration (drawDecoration's variant is kind * 10 + sub-level).
enum Decoration { kArch = 1, kRug, kLamp, kPlant, kVase, kMirror, kWindow, kCurtain, kBrideArch };

// Textures of the particle systems (drawParticleTexture's variant).
enum ParticleTexture {
    kTexStar,
    kTexSpark,
    kTexPetal,
    kTexMarigold,
    kTexConfetti,
    kTexDrop,
    kTexPuff
};

// Menus, loading, shared UI (ArtMenus.cpp, ArtCommon.cpp)
void drawLoadingBg(Canvas&, int v, const Args& n);
void drawLoadingMandala(Canvas&, int v, const Args& n);
void drawLogo(Canvas&, int v, const Args& n);  // v = 1 colour, 2 pale base, 3 colour unlettered
void drawHomeTitle(Canvas&, int v, const Args& n);
void drawHomeFrame(Canvas&, int v, const Args& n);
void drawHomePlay(Canvas&, int v, const Args& n);
void drawHomePlayBack(Canvas&, int v, const Args& n);
void drawRoundButton(Canvas&, int v, const Args& n);  // v = Icon
void drawSubBg(Canvas&, int v, const Args& n);
void drawSubTitle(Canvas&, int v, const Args& n);
void drawSubTile(Canvas&, int v, const Args& n);
void drawLevelBg(Canvas&, int v, const Args& n);
void drawLevelBook(Canvas&, int v, const Args& n);
void drawLevelBookUp(Canvas&, int v, const Args& n);
void drawLevelFlip(Canvas&, int v, const Args& n);  // v = 0 left / 1 right page; a = frame 2..4
void drawLevelWhite(Canvas&, int v, const Args& n);
void drawLevelArrow(Canvas&, int v, const Args& n);  // v = -1 back, 1 next
void drawLevelThumb(Canvas&, int v, const Args& n);  // a = sub-level, b = level
void drawHint(Canvas&, int v, const Args& n);
void drawStrip(Canvas&, int v, const Args& n);
void drawDarkBlack(Canvas&, int v, const Args& n);
void drawBox(Canvas&, int v, const Args& n);
void drawBoxButton(Canvas&, int v, const Args& n);  // v = 1 yes, 0 no
void drawWatchVideo(Canvas&, int v, const Args& n);
void drawCornerButton(Canvas&, int v, const Args& n);
void drawCornerSwitch(Canvas&, int v, const Args& n);  // v = CornerSwitch, a = 1 on, 0 off
void drawGateRing(Canvas&, int v, const Args& n);      // v = 0 empty track, 1 filled ring
void drawAnswerButton(Canvas&, int v, const Args& n);  // v = 1 stay (play), 0 leave (door)
void drawBurnSprite(Canvas&, int v, const Args& n);
void drawParticleTexture(Canvas&, int v, const Args& n);  // v = ParticleTexture
void drawFlash(Canvas&, int v, const Args& n);

// Progress marks (ArtProgress.cpp)
void drawTick(Canvas&, int v, const Args& n);
void drawLevelStar(Canvas&, int v, const Args& n);
void drawCountBadge(Canvas&, int v, const Args& n);
void drawScrollArrow(Canvas&, int v, const Args& n);
void drawWeddingComplete(Canvas&, int v, const Args& n);

// Haldi (ArtHaldi.cpp)
void drawHaldiBackWall(Canvas&, int v, const Args& n);
void drawHaldiDrapes(Canvas&, int v, const Args& n);
void drawHaldiFloor(Canvas&, int v, const Args& n);
void drawHaldiFlowerBorder(Canvas&, int v, const Args& n);
void drawHaldiChowki(Canvas&, int v, const Args& n);
void drawHaldiBananaPlant(Canvas&, int v, const Args& n);
void drawHaldiRangoli(Canvas&, int v, const Args& n);
void drawHaldiDiyaRow(Canvas&, int v, const Args& n);
void drawHaldiCourtyard(Canvas&, int v, const Args& n);
void drawHaldiPetalRangoli(Canvas&, int v, const Args& n);
void drawHaldiFlowerUrn(Canvas&, int v, const Args& n);
void drawHaldiLantern(Canvas&, int v, const Args& n);
void drawHaldiPillar(Canvas&, int v, const Args& n);
void drawHaldiTerrace(Canvas&, int v, const Args& n);
void drawHaldiFlowerStand(Canvas&, int v, const Args& n);
void drawHaldiLotusRangoli(Canvas&, int v, const Args& n);
void drawHaldiPalaceHall(Canvas&, int v, const Args& n);
void drawHaldiDiyaRangoli(Canvas&, int v, const Args& n);
void drawHaldiMPanel(Canvas&, int v, const Args& n);
void drawHaldiBowl(Canvas&, int v, const Args& n);         // v = 0 back, 1 front
void drawHaldiBowlContent(Canvas&, int v, const Args& n);  // v = 1 powder, 2 paste
void drawHaldiPowderTool(Canvas&, int v, const Args& n);
void drawHaldiJugTool(Canvas&, int v, const Args& n);
void drawHaldiSpoonTool(Canvas&, int v, const Args& n);
void drawHaldiPowderPouring(Canvas&, int v, const Args& n);
void drawHaldiJugPouring(Canvas&, int v, const Args& n);
void drawHaldiSpoonInBowl(Canvas&, int v, const Args& n);
void drawHaldiPowderFrame(Canvas&, int v, const Args& n);  // a = frame 11..15
void drawHaldiPanel(Canvas&, int v, const Args& n);
void drawHaldiPasteBowl(Canvas&, int v, const Args& n);
void drawHaldiBrushInBowl(Canvas&, int v, const Args& n);
void drawHaldiBrushInHand(Canvas&, int v, const Args& n);
void drawHaldiTowel(Canvas&, int v, const Args& n);
void drawHaldiCategoryButton(Canvas&, int v, const Args& n);  // a = category 4..6
void drawHaldiGirl(Canvas&, int v, const Args& n);            // v = 0 plain, 1 covered in haldi
void drawHaldiEyeBlink(Canvas&, int v, const Args& n);
void drawHaldUse(Canvas&, int v, const Args& n);  // a = category 4..6, b = item
void drawHaldThumb(Canvas&, int v, const Args& n);

// Mehndi and ornaments (ArtMehndi.cpp)
void drawLimb(Canvas&, int v, const Args& n);  // v = 1 hand, 0 foot
void drawNails(Canvas&, int v,
               const Args& n);  // v = 10 hand / 0 foot, + 1 with mehndi on the nails
// v = 10 hand / 0 foot, + 1 for the stain (else the paste); a = design
void drawMehndiDesign(Canvas&, int v, const Args& n);
void drawMehndiThumb(Canvas&, int v, const Args& n);      // v = 1 hand, 0 foot; a = design
void drawMehndiPanel(Canvas&, int v, const Args& n);      // v = 1 list, 2 tools
void drawMehndiPanelTool(Canvas&, int v, const Args& n);  // a = tool 1..4
void drawMehndiCone(Canvas&, int v, const Args& n);
void drawMehndiDrier(Canvas&, int v, const Args& n);
void drawMehndiLemonPad(Canvas&, int v, const Args& n);
void drawMehndiShower(Canvas&, int v, const Args& n);
void drawOrnament(Canvas&, int v, const Args& n);  // v = 1 hand, 0 foot; a = category, b = item
void drawOrnamentThumb(Canvas&, int v,
                       const Args& n);                 // v = 1 hand, 0 foot; a = category, b = item
void drawOrnamentMain(Canvas&, int v, const Args& n);  // v = 1 hand, 0 foot; a = category

// Makeup and dress-up (ArtDressup.cpp)
void drawMakeupBody(Canvas&, int v, const Args& n);   // v = 0 makeup portrait, 1 dress-up head
void drawMakeupUse(Canvas&, int v, const Args& n);    // a = tool 1..10, b = item 0..10
void drawMakeupThumb(Canvas&, int v, const Args& n);  // a = tool 1..10, b = item
void drawMakeupTool(Canvas&, int v, const Args& n);   // a = tool 1..10
void drawMakeupPanel(Canvas&, int v, const Args& n);  // v = 0 tools, 1 items
void drawDressUse(Canvas&, int v, const Args& n);     // a = dress 0..10
void drawDressThumb(Canvas&, int v, const Args& n);
void drawDressTool(Canvas&, int v, const Args& n);
void drawDressPanel(Canvas&, int v, const Args& n);
void drawDecoration(Canvas&, int v, const Args& n);  // v = Decoration * 10 + sub-level
void drawGroomFace(Canvas&, int v, const Args& n);
void drawGroomUse(Canvas&, int v, const Args& n);  // a = category 1..3, b = item
void drawGroomThumb(Canvas&, int v, const Args& n);
void drawGroomTool(Canvas&, int v, const Args& n);

// Mandap, ceremony, baraat (ArtCeremony.cpp)
void drawMandapDrapes(Canvas&, int v, const Args& n);    // b = item
void drawMandapPillars(Canvas&, int v, const Args& n);   // b = item
void drawMandapGarlands(Canvas&, int v, const Args& n);  // b = item
void drawMandapStands(Canvas&, int v, const Args& n);    // b = item
void drawMandapThumb(Canvas&, int v, const Args& n);
void drawMandapTool(Canvas&, int v, const Args& n);
void drawMandapPanel(Canvas&, int v, const Args& n);  // a = sub-level
void drawHavan(Canvas&, int v, const Args& n);        // a = 1 back, 2 front
void drawFire(Canvas&, int v, const Args& n);         // a = frame 1..25
void drawVivahGarlandTool(Canvas&, int v, const Args& n);
void drawVivahKnotTool(Canvas&, int v, const Args& n);
void drawVivahFeraTool(Canvas&, int v, const Args& n);
void drawVivahMangalsutraTool(Canvas&, int v, const Args& n);
void drawVivahSindoorTool(Canvas&, int v, const Args& n);
void drawVivahGroomGarland(Canvas&, int v, const Args& n);
void drawVivahBrideGarland(Canvas&, int v, const Args& n);
void drawVivahMangalsutra(Canvas&, int v, const Args& n);
void drawVivahFera(Canvas&, int v, const Args& n);
void drawVivahSindoorHead(Canvas&, int v, const Args& n);
void drawVivahSindoorLine(Canvas&, int v, const Args& n);
void drawVivahSindoorGuide(Canvas&, int v, const Args& n);
void drawPopupScene(Canvas&, int v, const Args& n);
void drawPopupBrideHand(Canvas&, int v, const Args& n);
void drawPopupGroomHand(Canvas&, int v, const Args& n);
void drawPopupTool(Canvas&, int v, const Args& n);  // a = tool 1..4
void drawPopupBetelLeaf(Canvas&, int v, const Args& n);
void drawPopupRice(Canvas&, int v, const Args& n);
void drawPopupPetals(Canvas&, int v, const Args& n);
void drawPopupCoin(Canvas&, int v, const Args& n);
void drawBaratChar(Canvas&, int v, const Args& n);  // v = 0 body, 1 closed eyes; a = guest 1..5
void drawBaratShadow(Canvas&, int v, const Args& n);
void drawRibbon(Canvas&, int v, const Args& n);  // a = 1 whole, 2 cut
void drawBaratPanelTool(Canvas&, int v, const Args& n);
void drawBaratScissors(Canvas&, int v, const Args& n);  // a = 41 closed, 42 half open, 43 open
void drawBaratBouquet(Canvas&, int v, const Args& n);
void drawBaratAartiGlow(Canvas&, int v, const Args& n);
void drawBaratThali(Canvas&, int v, const Args& n);

// Ring game, reception, photo shoot (ArtParty.cpp)
void drawRingCarpet(Canvas&, int v, const Args& n);
void drawRingToolBowl(Canvas&, int v, const Args& n);
void drawRingToolJug(Canvas&, int v, const Args& n);
void drawRingToolPetals(Canvas&, int v, const Args& n);
void drawRingBowl(Canvas&, int v, const Args& n);
void drawRingBowlMilk(Canvas&, int v, const Args& n);
void drawRingMilkStream(Canvas&, int v, const Args& n);
void drawRingJugTipped(Canvas&, int v, const Args& n);
void drawRingFloatingPetals(Canvas&, int v, const Args& n);
void drawRingCloseBowl(Canvas&, int v, const Args& n);
void drawRingSplash(Canvas&, int v, const Args& n);
void drawRingTable(Canvas&, int v, const Args& n);
void drawRingJug(Canvas&, int v, const Args& n);
void drawRingBox(Canvas&, int v, const Args& n);
void drawGoldRing(Canvas&, int v, const Args& n);
void drawRingPopup(Canvas&, int v, const Args& n);
void drawRingGroomIcon(Canvas&, int v, const Args& n);
void drawRingBrideIcon(Canvas&, int v, const Args& n);
void drawRingSparkling(Canvas&, int v, const Args& n);
void drawRingWinText(Canvas&, int v, const Args& n);
void drawRingLoseText(Canvas&, int v, const Args& n);
void drawRingCheerText(Canvas&, int v, const Args& n);
void drawRingChoiceCue(Canvas&, int v, const Args& n);
// v = 1 groom, 2 bride; a = 1 rising arm, 2 in the bowl
void drawRingHand(Canvas&, int v, const Args& n);
void drawMilkFrame(Canvas&, int v, const Args& n);  // a = frame 1..4
void drawReceptionFloor(Canvas&, int v, const Args& n);
void drawReceptionBackdrop(Canvas&, int v, const Args& n);  // b = item
void drawReceptionLights(Canvas&, int v, const Args& n);    // b = item
void drawReceptionSofa(Canvas&, int v, const Args& n);      // b = item
void drawReceptionThumb(Canvas&, int v, const Args& n);
void drawReceptionBackdropButton(Canvas&, int v, const Args& n);
void drawReceptionLightsButton(Canvas&, int v, const Args& n);
void drawReceptionSofaButton(Canvas&, int v, const Args& n);
void drawPhotoBackdrop(Canvas&, int v, const Args& n);  // a = sub-level, b = 1, c = item
// v = 0 backdrop (a = sub-level, b = 1, c = item), 1 pose (a = 2, b = item)
void drawPhotoThumb(Canvas&, int v, const Args& n);
void drawPhotoFloor(Canvas&, int v, const Args& n);
void drawPhotoMandala(Canvas&, int v, const Args& n);
void drawPhotoBackdropButton(Canvas&, int v, const Args& n);
void drawPhotoPoseButton(Canvas&, int v, const Args& n);
void drawNoticeBox(Canvas&, int v, const Args& n);

// Scene backgrounds (ArtBackgrounds.cpp); a = sub-level
void drawHaldiMehndiBg(Canvas&, int v, const Args& n);
void drawMakeupBg(Canvas&, int v, const Args& n);
void drawMakeupMirror(Canvas&, int v, const Args& n);
void drawDressBg(Canvas&, int v, const Args& n);
void drawGroomBg(Canvas&, int v, const Args& n);
void drawMandapBg(Canvas&, int v, const Args& n);
void drawRingBg(Canvas&, int v, const Args& n);
void drawRingCloseBg(Canvas&, int v, const Args& n);

}  // namespace art
