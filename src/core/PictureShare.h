// The finished picture of an activity: chosen parts of the scene drawn off screen in the
// undistorted 1024 × 768 frame, saved as "Kalvenor.png" in the writable folder and, 0.3 s later,
// handed to the Java side to share or to save to the gallery. Also the guard of the buttons that
// take it: one accepted tap, then 3 s of ignored ones.
#pragma once

#include <engine/Geometry.h>

#include <optional>
#include <span>

namespace engine {
class Node;
}

// A part of the picture, drawn with its subtree as it sits in the scene layer; a full-width
// background takes scaleX while it is drawn (1: its undistorted width).
struct PictureLayer {
    engine::Node* node = nullptr;
    std::optional<float> scaleX{};
};

enum class PictureUse { Share, SaveToGallery };

// True when p (scene layer coordinates) is on the button and the button is not still guarding
// an earlier tap; it then guards for 3 s. The caller plays its sound and pulse.
bool takeCaptureTap(engine::Node* button, engine::Vec2 p);
// The share button's tap as the item-choosing scenes take it: the guard, the button sound and
// a pulse. True when the picture is to be taken.
bool takeShareTap(engine::Node* shareButton, engine::Vec2 p);
// Tells the child that a picture could not be saved, in the host's words for it.
void showPictureNotSaved();
// Draws the layers in order into a window-sized picture, saves it, and 0.3 s later (an action on
// `scene`) hands it to the Java side; a share waits for a grown-ups' gate over `scene` first. A
// picture that could not be saved is not handed on; the child sees a notice that it could not be
// saved.
void capturePicture(engine::Node* scene, std::span<const PictureLayer> layers,
                    PictureUse use = PictureUse::Share);
