// The game's two rewards for a finished step: the sparkle and praise after a choice or a finished
// tool, and the celebration that completes an activity and brings up the HUD's next button. Both
// add their particles to the scene layer given (design-space points).
#pragma once

#include <engine/Geometry.h>

#include <initializer_list>

namespace engine {
class Node;
}
class CommonClass;

// A "toolCompletemakeup.plist" sparkle at each point (above everything, removed when finished),
// then a praise voice and a particle chime.
void sparkleAndPraise(engine::Node* scene, std::initializer_list<engine::Vec2> points);
// The same sparkles and chime without the praise voice (the rites' steps).
void sparkle(engine::Node* scene, std::initializer_list<engine::Vec2> points);
// Two confetti cannons crossing (above everything, removed when finished): from `left` up to
// the right, from `right` up to the left, with a particle chime.
void confettiCheer(engine::Node* scene, engine::Vec2 left, engine::Vec2 right);
// "Level_Complete_Done.mp3", the two flower bursts at the window centre, then ViewComplete.
void playCompletion(engine::Node* scene, CommonClass* hud);
