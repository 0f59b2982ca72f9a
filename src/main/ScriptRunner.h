// Runs an automation script against the running game, one frame at a time: before each frame it
// queues that frame's input, after it it takes any screenshot asked for. Taps and drags land at
// the running scene layer's coordinates, mapped to the surface; a tap off the surface, or on a
// name no visible node draws, does nothing and is noted in the trace.
#pragma once

#include "main/Script.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace automation {

class ScriptRunner {
public:
    // Notes what the script could not do (the trace's "script" lines).
    using Note = std::function<void(const std::string& line, const std::string& reason)>;
    // Hands out the lines one at a time, each when the one before has been played; nullopt ends.
    using Source = std::function<std::optional<ScriptLine>()>;

    ScriptRunner(std::vector<ScriptLine> lines, Note note);
    ScriptRunner(Source source, Note note);

    // Queues this frame's input; false once the script has ended (it ends the game then).
    bool beforeFrame();
    // After the frame is drawn: writes the screenshot a `shot` line asked for.
    void afterFrame();

private:
    // Input for one frame: a touch phase at a layer point, a key, or nothing.
    struct Step {
        enum class Kind {
            Idle,
            Press,
            Move,
            Release,
            KeyDown,
            KeyUp,
            Shot,
            Background,
            Foreground
        };
        Step(Kind k = Kind::Idle, engine::Vec2 p = {}, std::string f = {})
            : kind(k), at(p), file(std::move(f)) {}
        Kind kind;
        engine::Vec2 at;
        std::string file;
    };
    // The frames of the line being run, made one at a time when their turn comes: a long drag
    // or wait never sits in memory whole.
    struct Frames {
        std::size_t count = 0;
        std::function<Step(std::size_t)> at;
    };
    // Turns the next line into its frames; false at the end or on quit.
    bool expandNextLine();
    void play(std::vector<Step> steps);
    void playDrag(engine::Vec2 from, engine::Vec2 to, int steps);
    void idle(std::size_t frames);
    void queue(const Step& step);

    Source source_;
    Frames frames_;
    std::size_t cursor_ = 0;  // the next frame of frames_
    std::string shot_;
    std::optional<ScriptLine> current_;
    Note note_;
    bool ended_ = false;
};

// The centre (layer coordinates) of the topmost visible node on the surface that draws the image
// file `name` or shows the text `name`; false when there is none.
bool findNamedNode(const std::string& name, engine::Vec2& centre);

// The centres (layer coordinates) of the visible sprites and labels on the surface, in drawing
// order: the places worth touching.
std::vector<engine::Vec2> shownNodeCentres();

}  // namespace automation
