// Reading automation scripts: every command, names with spaces, and lines that cannot be read.
#include "main/Script.h"
#include "main/Trace.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

using namespace automation;

namespace {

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
        "quit\n");
    EXPECT_TRUE(s.errors.empty());
    ASSERT_EQ(s.lines.size(), 11u);
    EXPECT_EQ(std::get<Tap>(s.lines[0].command).at, (engine::Vec2{512, 384}));
    EXPECT_EQ(s.lines[0].number, 2);
    EXPECT_EQ(std::get<Move>(s.lines[2].command).to, (engine::Vec2{3, 4}));
    const Drag drag = std::get<Drag>(s.lines[4].command);
    EXPECT_EQ(drag.to, (engine::Vec2{512, 500}));
    EXPECT_EQ(drag.steps, 30);
    EXPECT_DOUBLE_EQ(std::get<Wait>(s.lines[5].command).seconds, 4.5);
    EXPECT_TRUE(std::holds_alternative<BackKey>(s.lines[6].command));
    EXPECT_EQ(std::get<Shot>(s.lines[7].command).file, "out dir/home.png");
    EXPECT_EQ(std::get<TapOn>(s.lines[8].command).name, "tap button.png");
    const DragOn dragOn = std::get<DragOn>(s.lines[9].command);
    EXPECT_EQ(dragOn.name, "Haldi Bowl.png");
    EXPECT_EQ(dragOn.to, (engine::Vec2{512, 500}));
    EXPECT_EQ(dragOn.steps, 12);
    EXPECT_TRUE(std::holds_alternative<Quit>(s.lines[10].command));
    EXPECT_EQ(s.lines[2].text, "move 3 4");
}

TEST(Script, UnreadableLinesAreReportedAndSkipped) {
    const char* bad[] = {"tap 1",         "tap x y",        "drag 1 2 3 4 0", "wait -1",
                         "key home",      "jump 1 2",       "tapon",          "dragon Bowl.png 1 2",
                         "wait nan",      "tap 1 2 3",      "shot",           "dragon 1 2 3"};
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        const ParsedScript s = parseScript(std::string(line) + "\ntap 1 2\n");
        EXPECT_EQ(s.errors.size(), 1u);
        ASSERT_EQ(s.lines.size(), 1u) << "the rest of the script still runs";
        EXPECT_EQ(s.lines[0].number, 2);
    }
}

TEST(Trace, WritesOneJsonObjectALineWithEscapedText) {
    char path[] = "/tmp/trace-test-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    {
        Trace trace(path);
        ASSERT_TRUE(trace.ok());
        trace.record(1.23456, "sound", {{"name", std::string_view("tap button.mp3")}});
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
