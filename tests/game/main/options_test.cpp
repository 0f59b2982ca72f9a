// The command line: both spellings of a value, the short options, and each kind of refusal.
#include "main/Options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Action = CommandLine::Action;

// Both rows ask for the same four settings, so one set of expectations serves them. The first row
// takes each value from the next element, while the second has to split one element at its equals
// sign.
TEST(CommandLineTest, ValuesReadTheSameWithASpaceOrAnEqualsSign) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--size", "800x600", "--seed", "42", "--script", "s.txt", "--monkey", "5"},
             {"--size=800x600", "--seed=42", "--script=s.txt", "--monkey=5"}}) {
        SCOPED_TRACE(args[0]);
        const CommandLine line = parseCommandLine(args);
        // The options mean something only when the line was accepted, so a refusal ends the test
        // here and prints its text.
        ASSERT_EQ(line.action, Action::Run) << line.error;
        EXPECT_EQ(line.options.surface.width, 800);
        EXPECT_EQ(line.options.surface.height, 600);
        EXPECT_TRUE(line.options.sized);
        EXPECT_EQ(line.options.seed, 42u);
        EXPECT_TRUE(line.options.seeded);
        EXPECT_EQ(line.options.script, "s.txt");
        EXPECT_EQ(line.options.monkey, 5);
    }
}

// Every deciding option stands last in its row, so the rows with something in front show that an
// earlier valid option does not turn the action into Run. This is also why the trace is labelled
// with the last argument.
TEST(CommandLineTest, HelpAndVersionWinWhereverTheyStand) {
    const struct {
        std::vector<std::string> args;
        Action action;
    } cases[] = {
        {{"--help"}, Action::Help},
        {{"-h"}, Action::Help},
        {{"--headless", "--help"}, Action::Help},
        {{"--version"}, Action::Version},
        {{"-V"}, Action::Version},
        {{"--size", "800x600", "--version"}, Action::Version},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        EXPECT_EQ(parseCommandLine(c.args).action, c.action);
    }
    EXPECT_NE(versionText().find(GAME_VERSION), std::string::npos);
}

// An unknown option is quoted whole, with its "=3", while a bad value is quoted alone after the
// rule it broke. The bounds are probed one step outside: 4294967296 is one more than a 32-bit
// unsigned number holds. "3x" shows that a number followed by other text is refused and not read
// as 3.
TEST(CommandLineTest, RefusalsNameTheArgument) {
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--bogus=3"}, "unknown option --bogus=3"},
        {{"-x"}, "unknown option -x"},
        {{"--headless=yes"}, "unknown option --headless=yes"},
        {{"--size"}, "--size needs a value"},
        {{"--size=800"}, "--size takes WxH, each 16..8192: 800"},
        {{"--seed", "-1"}, "--seed takes a number 0..4294967295: -1"},
        {{"--seed=4294967296"}, "--seed takes a number 0..4294967295: 4294967296"},
        {{"--monkey", "0"}, "--monkey takes a count 1..100000000: 0"},
        {{"--monkey", "3x"}, "--monkey takes a count 1..100000000: 3x"},
        {{"level1.txt"}, "unexpected argument level1.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        const CommandLine line = parseCommandLine(c.args);
        EXPECT_EQ(line.action, Action::Error);
        EXPECT_EQ(line.error, c.error);
    }
    // A refusal leaves no state behind for the next parse.
    EXPECT_EQ(parseCommandLine({"--headless"}).action, Action::Run);
}

}  // namespace
