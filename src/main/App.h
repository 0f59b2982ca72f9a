// The desktop app: command-line options, the platform surface, the game's launch and its frame
// loop, with the automation (script, trace, monkey) around it. Shared by the native executable
// and the library the Java host runs.
#pragma once

#include <engine/Geometry.h>

#include <cstdint>
#include <optional>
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
    std::string assets;    // asset root (default: the build's generated tree, or $GAME_ASSETS)
    std::string writable;  // writable folder (default: $GAME_WRITABLE_DIR, or the XDG data folder)
};

// Reads the arguments after the program name; nullopt with `error` set when they are wrong.
std::optional<AppOptions> parseAppOptions(const std::vector<std::string>& args, std::string& error);
extern const char* const kAppUsage;

// Runs the game until it ends; returns the process exit code.
int runApp(const AppOptions& options);

// The options from argv, then runApp; prints usage on bad arguments.
int runAppFromArguments(const std::vector<std::string>& args);
