// Automation scripts: one command a line, run frame by frame against the running scene.
// Coordinates are the running scene layer's (the design coordinates scenes use).
//   tap X Y | down X Y | move X Y | up X Y | drag X1 Y1 X2 Y2 STEPS | wait SECONDS | key back
//   shot FILE | quit | tapon NAME | dragon NAME X Y STEPS | background | foreground
//   (# starts a comment; background and foreground are the app leaving the screen and coming back)
#pragma once

#include <engine/Geometry.h>

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace automation {

// Bounds of a line: a drag of more steps, or a longer wait, is refused as a mistake (a drag
// takes a frame a step, so 10000 steps already take almost three minutes).
constexpr int kMaxDragSteps = 10000;
constexpr int kMaxWaitSeconds = 3600;

struct Press {
    engine::Vec2 at;
};
struct Move {
    engine::Vec2 to;
};
struct Release {
    engine::Vec2 at;
};
struct Tap {
    engine::Vec2 at;
};
struct Drag {
    engine::Vec2 from, to;
    int steps;
};
struct Wait {
    double seconds;
};
struct BackKey {};
struct Shot {
    std::string file;
};
struct Quit {};
struct Background {};
struct Foreground {};
// A tap at the centre of the topmost visible node drawing the image NAME or showing the text NAME.
struct TapOn {
    std::string name;
};
struct DragOn {
    std::string name;
    engine::Vec2 to;
    int steps;
};

using Command = std::variant<Press, Move, Release, Tap, Drag, Wait, BackKey, Shot, Quit, TapOn,
                             DragOn, Background, Foreground>;

struct ScriptLine {
    Command command;
    std::string text;  // the line as written, for the trace
    int number;
};

struct ParsedScript {
    std::vector<ScriptLine> lines;
    std::vector<std::string> errors;  // "line N: ..." for lines that were skipped, and why
};

ParsedScript parseScript(std::string_view text);
// The script file's lines, each line skipped logged as a warning; nullopt, with the reason on
// stderr, when the file cannot be read.
std::optional<std::vector<ScriptLine>> loadScript(const std::string& path);

}  // namespace automation
