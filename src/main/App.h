// The desktop app: command-line options, the platform surface, the game's launch and its frame
// loop, with the automation (script, trace, monkey) around it. Shared by the native executable
// and the library the Java host runs.
#pragma once

#include "main/Options.h"

#include <string>
#include <vector>

// Runs the game until it ends; returns the process exit code.
int runApp(const AppOptions& options);

// The options from argv, then runApp; --help and --version print to stdout and return 0, bad
// arguments print usage to stderr and return 2.
int runAppFromArguments(const std::vector<std::string>& args);
