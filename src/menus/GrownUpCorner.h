// GrownUpCorner: the grown-ups' corner of the home screen, opened behind the grown-ups' gate. Four
// switches drawn as pictures a parent reads without words: the speaker (sounds), the note
// (music), the crossed-out ad sign (play without ads) and the hand print (the gate itself). Each
// shows its state on its toggle: green with the knob right is on, grey with the knob left is off.
// A tap flips a switch and keeps it in the settings file. The close button, a touch outside the
// box or Back (the corner is a popup) closes it.
#pragma once

#include "core/GrownUpChoices.h"

#include <engine/Layer.h>

#include <functional>

namespace engine {
class Sprite;
}

class GrownUpCorner : public engine::Layer {
public:
    struct Switch {
        Choice choice;
        const char* image;  // "<image>1.png" shows it on, "<image>0.png" off
        engine::Vec2 at;
    };
    static constexpr engine::Vec2 kBoxCentre{512, 384};
    static constexpr engine::Vec2 kCloseButton{800, 542};
    static constexpr int kSwitchCount = 4;
    // clang-format off
    static constexpr Switch kSwitches[kSwitchCount] = {
        // choice          image           at
        {Choice::Sounds, "CornerSounds", {287, 364}},
        {Choice::Music,  "CornerMusic",  {437, 364}},
        {Choice::NoAds,  "CornerNoAds",  {587, 364}},
        {Choice::Gate,   "CornerGate",   {737, 364}},
    };
    // clang-format on

    // Opens the corner over `parent` (a scene layer); `onChange` runs after each flip.
    static GrownUpCorner* open(engine::Node* parent, std::function<void()> onChange);

    bool init() override;

private:
    void touchBegan(engine::Vec2 p);
    void touchEnded(engine::Vec2 p);
    // The switch under p, or -1.
    int switchAt(engine::Vec2 p) const;
    void flip(int index);
    void showStates();

    std::function<void()> onChange_;
    engine::Sprite* box_ = nullptr;
    engine::Sprite* closeButton_ = nullptr;
    engine::Sprite* switches_[kSwitchCount] = {};
    int pressed_ = -1;
};
