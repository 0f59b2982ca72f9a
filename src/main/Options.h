// The game's command line: what a run is asked to do, read with getopt_long (long options as
// `--name value` or `--name=value`, and the short -h and -V).
#pragma once

#include <engine/Geometry.h>

#include <cstdint>
#include <string>
#include <vector>

struct AppOptions {
    bool headless = false;
    bool realtime = false;  // pace a headless run at 60 frames a second of wall time
    engine::Size surface{1024, 768};
    bool sized = false;  // --size was given (a monkey run otherwise picks a shape by its seed)
    std::uint32_t seed = 0;
    bool seeded = false;
    std::string script;
    std::string trace;
    int monkey = 0;
    std::string assets;    // asset root (default: beside the executable, or $GAME_ASSETS)
    std::string writable;  // writable folder (default: $GAME_WRITABLE_DIR, or the XDG data folder)
};

struct CommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    AppOptions options;
    std::string error;  // for Error: what was wrong, in one line
};

// Reads the arguments after the program name.
CommandLine parseCommandLine(const std::vector<std::string>& args);

// The text --help prints; `program` names the command.
std::string usageText(const std::string& program);
// The text --version prints.
std::string versionText();
