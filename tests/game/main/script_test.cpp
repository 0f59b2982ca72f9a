// Reading automation scripts: every command, names with spaces, lines that cannot be read or
// go beyond the bounds; and running long lines a frame at a time.
#include "main/Script.h"
#include "main/ScriptRunner.h"
#include "main/Trace.h"

#include <engine/EventListener.h>
#include <engine/Layer.h>
#include <engine/Scene.h>
#include <harness/Harness.h>

#include <gtest/gtest.h>

#include <limits>

#include <cstdio>
#include <fstream>
#include <sstream>

using namespace automation;

namespace {

// The script has fifteen lines. The comment and the blank line give no command, which leaves the
// thirteen entries expected below.
TEST(Script, ReadsEveryCommand) {
    const ParsedScript s = parseScript(
        "# a comment line\n"
        "tap 512 384\n"
        "down 1 2\n"
        "move 3 4   # trailing comment\n"
        "up 5 6\n"
        "drag 100 500 512 500 30\n"
        "wait 4.5\n"
        "key back\n"
        "shot out dir/home.png\n"
        "tapon tap button.png\n"
        "dragon Haldi Bowl.png 512 500 12\n"
        "\n"
        "quit\n"
        "background\n"
        "foreground\n");
    EXPECT_TRUE(s.errors.empty()) << (s.errors.empty() ? "" : s.errors[0]);
    ASSERT_EQ(s.lines.size(), 13u);
    // std::get throws when the variant holds another command, so this checks the kind of command
    // as well as its point.
    EXPECT_EQ(std::get<Tap>(s.lines[0].command).at, (engine::Vec2{512, 384}));
    EXPECT_EQ(s.lines[0].number, 2);
    EXPECT_EQ(std::get<Move>(s.lines[2].command).to, (engine::Vec2{3, 4}));
    const Drag drag = std::get<Drag>(s.lines[4].command);
    EXPECT_EQ(drag.to, (engine::Vec2{512, 500}));
    EXPECT_EQ(drag.steps, 30);
    EXPECT_DOUBLE_EQ(std::get<Wait>(s.lines[5].command).seconds, 4.5);
    EXPECT_TRUE(std::holds_alternative<BackKey>(s.lines[6].command));
    EXPECT_EQ(std::get<Shot>(s.lines[7].command).file, "out dir/home.png");
    // The name is everything after the command word, so its spaces need no quotes, and a second
    // "tap" is simply part of it.
    EXPECT_EQ(std::get<TapOn>(s.lines[8].command).name, "tap button.png");
    // Here the name sits before three numbers, so they have to be taken from the end: 512, 500 and
    // 12 come off, and "Haldi Bowl.png" is left.
    const DragOn dragOn = std::get<DragOn>(s.lines[9].command);
    EXPECT_EQ(dragOn.name, "Haldi Bowl.png");
    EXPECT_EQ(dragOn.to, (engine::Vec2{512, 500}));
    EXPECT_EQ(dragOn.steps, 12);
    EXPECT_TRUE(std::holds_alternative<Quit>(s.lines[10].command));
    EXPECT_TRUE(std::holds_alternative<Background>(s.lines[11].command));
    EXPECT_TRUE(std::holds_alternative<Foreground>(s.lines[12].command));
    // The kept text loses the trailing comment and the spaces before it.
    EXPECT_EQ(s.lines[2].text, "move 3 4");
}

// Each bad line is followed by a good one, so one error and one command numbered 2 prove that the
// bad line was dropped whole and still counted. The cases cover missing, extra and non-numeric
// fields, zero steps, a negative or nan wait, and "dragon 1 2 3", whose three numbers leave no
// name.
TEST(Script, UnreadableLinesAreReportedAndSkipped) {
    const char* bad[] = {"tap 1",    "tap x y",      "drag 1 2 3 4 0",      "wait -1",  "key home",
                         "jump 1 2", "tapon",        "dragon Bowl.png 1 2", "wait nan", "tap 1 2 3",
                         "shot",     "dragon 1 2 3", "background now"};
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        const ParsedScript s = parseScript(std::string(line) + "\ntap 1 2\n");
        EXPECT_EQ(s.errors.size(), 1u);
        ASSERT_EQ(s.lines.size(), 1u) << "the rest of the script still runs";
        EXPECT_EQ(s.lines[0].number, 2);
    }
}

// The limits themselves are accepted: 10000 steps and 3600 seconds pass, while 10001 and 3600.5 do
// not. The tested line comes second, after a good tap, so its number in the message has to be 2.
TEST(Script, LinesBeyondTheBoundsAreRefusedWithTheirLineNumber) {
    const struct {
        const char* line;
        const char* why;  // empty: accepted
    } cases[] = {
        {"drag 0 0 100 100 2147483647", "a drag takes 1 to 10000 steps"},
        {"dragon Haldi Bowl.png 1 2 2147483647", "a drag takes 1 to 10000 steps"},
        {"drag 0 0 100 100 10001", "a drag takes 1 to 10000 steps"},
        {"wait 1e308", "a wait lasts 0 to 3600 seconds"},
        {"wait 3600.5", "a wait lasts 0 to 3600 seconds"},
        {"drag 0 0 100 100 10000", ""},
        {"dragon Bowl.png 1 2 10000", ""},
        {"wait 3600", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const ParsedScript s = parseScript(std::string("tap 1 2\n") + c.line + "\n");
        // An accepted case has an empty reason, recognised by its first character being the
        // terminator. Both lines must then come through.
        if (*c.why == '\0') {
            EXPECT_TRUE(s.errors.empty());
            EXPECT_EQ(s.lines.size(), 2u);
            continue;
        }
        ASSERT_EQ(s.errors.size(), 1u);
        EXPECT_EQ(s.errors[0], std::string("line 2: ") + c.why + ": \"" + c.line + "\"");
        EXPECT_EQ(s.lines.size(), 1u);
    }
}

// A layer that notes the touches reaching it.
struct TouchLog {
    // Both lists grow together, one entry for each touch event, so the same index in both means
    // the same event.
    std::vector<engine::TouchPhase> phases;
    std::vector<float> xs;
    engine::Scene* sceneNotingTouches() {
        engine::Scene* scene = engine::Scene::create();
        engine::Layer* layer = engine::Layer::create();
        scene->addChild(layer);
        auto* listener = engine::TouchListener::create();
        // Calling note with a phase gives back a handler that records that phase. The handlers
        // keep a pointer to this log, so it must not move or go away while touches can still
        // arrive.
        auto note = [this](engine::TouchPhase phase) {
            return [this, phase](engine::Touch* t, engine::Event*) {
                phases.push_back(phase);
                xs.push_back(t->location().x);
            };
        };
        // The handler for Began has to return a bool, which the one made by note does not, so it
        // is wrapped here and answers true to take the touch.
        listener->onTouchBegan = [note](engine::Touch* t, engine::Event* e) {
            note(engine::TouchPhase::Began)(t, e);
            return true;
        };
        listener->onTouchMoved = note(engine::TouchPhase::Moved);
        listener->onTouchEnded = note(engine::TouchPhase::Ended);
        engine::Director::instance().eventDispatcher().addListener(listener, layer);
        return scene;
    }
};

// Lines made in code skip the parser's bounds: the runner still plays them frame by frame.
TEST(ScriptRunner, RunsHugeDragsAndWaitsAFrameAtATime) {
    harness::Harness h;
    TouchLog log;
    h.run(log.sceneNotingTouches());
    const int huge = std::numeric_limits<int>::max();
    // The drag covers 100 units in 2147483647 steps, about 0.00000005 a step. Working out all its
    // steps ahead would take far too long, so this finishes quickly only if the runner makes each
    // step when its frame comes.
    ScriptRunner runner({{Drag{{100, 300}, {200, 300}, huge}, "drag", 1}},
                        [](const std::string&, const std::string&) {});
    for (int frame = 0; frame < 3; ++frame) {
        // The runner acts before the frame is stepped, and true means that the script goes on.
        ASSERT_TRUE(runner.beforeFrame());
        h.step();
    }
    using engine::TouchPhase;
    // Three frames give the press and two moves. There is no Ended, because the drag has hardly
    // begun.
    EXPECT_EQ(log.phases, (std::vector{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved}));
    EXPECT_FLOAT_EQ(log.xs.front(), 100);
    EXPECT_NEAR(log.xs.back(), 100, 0.01) << "the first steps of a long drag are tiny";

    // A wait of 1e308 seconds is far beyond what an integer count of frames could hold. The Quit
    // behind it is what the runner would reach if such a wait collapsed to nothing.
    ScriptRunner waiting({{Wait{1e308}, "wait 1e308", 1}, {Quit{}, "quit", 2}},
                         [](const std::string&, const std::string&) {});
    for (int frame = 0; frame < 120; ++frame) {
        ASSERT_TRUE(waiting.beforeFrame()) << "the wait is not skipped, frame " << frame;
    }
}

TEST(Trace, WritesOneJsonObjectALineWithEscapedText) {
    // The path is a writable array because mkstemp replaces the X's in place, and it creates the
    // file under the resulting name.
    char path[] = "/tmp/trace-test-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    {
        // The trace lives in its own block so that it is destroyed, and its output finished,
        // before the file is read back.
        Trace trace(path);
        ASSERT_TRUE(trace.ok());
        // The time is rounded when written: 1.23456 becomes 1.2346, while the 2 of the next record
        // stays a plain 2.
        trace.record(1.23456, "sound", {{"name", std::string_view("tap button.mp3")}});
        // The quote, the backslash and the newline must each be escaped. A raw newline would split
        // the record over two lines and break the rule of one object a line.
        trace.record(2, "script", {{"line", std::string_view("tapon \"x\"\\\n")}, {"ok", false}});
    }
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(),
              "{\"t\":1.2346,\"kind\":\"sound\",\"name\":\"tap button.mp3\"}\n"
              "{\"t\":2,\"kind\":\"script\",\"line\":\"tapon \\\"x\\\"\\\\\\n\",\"ok\":false}\n");
    std::remove(path);
}

}  // namespace
