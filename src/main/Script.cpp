// Parsing of automation scripts.
#include "main/Script.h"

#include <engine/Log.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace automation {
namespace {

// Reads the remaining words of a line as numbers; false if any is missing or not finite.
template <class... T>
bool readNumbers(std::istringstream& in, T&... out) {
    // The fold reads left to right and stops at the first failure, leaving later outputs as they
    // were. The cast lets integers and floating-point values share the one finiteness test.
    return ((in >> out && std::isfinite(static_cast<double>(out))) && ...);
}

// Consumes a word when there is one, so it has to be the last check made on a line.
bool atEnd(std::istringstream& in) {
    std::string extra;
    return !(in >> extra);
}

// Built from the limits, so the messages follow when the constants change.
const std::string kTooManySteps = "a drag takes 1 to " + std::to_string(kMaxDragSteps) + " steps";
const std::string kTooLong = "a wait lasts 0 to " + std::to_string(kMaxWaitSeconds) + " seconds";

// The command of a line, or nullopt with `why` naming what is wrong with it.
std::optional<Command> parseCommand(const std::string& line, std::string& why) {
    // The general reason, set afresh for each line so that an earlier line's limit message cannot
    // carry over. Only the two limit checks replace it.
    why = "cannot read";
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    float x = 0, y = 0, x2 = 0, y2 = 0;
    int steps = 0;
    double seconds = 0;
    if (verb == "tap" || verb == "down" || verb == "move" || verb == "up") {
        if (!readNumbers(in, x, y) || !atEnd(in)) return std::nullopt;
        if (verb == "tap") return Tap{{x, y}};
        if (verb == "down") return Press{{x, y}};
        if (verb == "move") return Move{{x, y}};
        return Release{{x, y}};
    }
    if (verb == "drag") {
        // Steps are read as an integer: "5.5" gives 5 and leaves ".5" behind, which atEnd then
        // refuses. Fewer than one step gets the general reason, too many get their own.
        if (!readNumbers(in, x, y, x2, y2, steps) || steps < 1 || !atEnd(in)) return std::nullopt;
        if (steps > kMaxDragSteps) {
            why = kTooManySteps;
            return std::nullopt;
        }
        return Drag{{x, y}, {x2, y2}, steps};
    }
    if (verb == "wait") {
        // A wait of 0 is accepted; the runner turns it into no frames at all.
        if (!readNumbers(in, seconds) || seconds < 0 || !atEnd(in)) return std::nullopt;
        if (seconds > kMaxWaitSeconds) {
            why = kTooLong;
            return std::nullopt;
        }
        return Wait{seconds};
    }
    if (verb == "key") {
        std::string key;
        if (!(in >> key) || key != "back" || !atEnd(in)) return std::nullopt;
        return BackKey{};
    }
    if (verb == "quit") return atEnd(in) ? std::optional<Command>(Quit{}) : std::nullopt;
    if (verb == "background")
        return atEnd(in) ? std::optional<Command>(Background{}) : std::nullopt;
    if (verb == "foreground")
        return atEnd(in) ? std::optional<Command>(Foreground{}) : std::nullopt;
    // The rest of the line is the name: file names may hold spaces ("tap button.mp3").
    std::string rest;
    // With nothing left to read, the name stays empty and the checks below refuse the line.
    // Unknown verbs also come this way and fall through to the last return.
    std::getline(in >> std::ws, rest);
    if (verb == "shot") {
        if (rest.empty()) return std::nullopt;
        return Shot{rest};
    }
    if (verb == "tapon") {
        if (rest.empty()) return std::nullopt;
        return TapOn{rest};
    }
    if (verb == "dragon") {
        // NAME X Y STEPS: the name may hold spaces, so the numbers are the last three words.
        std::string name = rest;
        std::string numbers;
        // Each pass moves the last word of the name to the front of the numbers. "my button.png
        // 100 200 8" gives "8 ", then "200 8 ", then "100 200 8 ", and leaves "my button.png".
        for (int i = 0; i < 3; ++i) {
            const auto cut = name.find_last_of(" \t");
            if (cut == std::string::npos) return std::nullopt;
            numbers = name.substr(cut + 1) + " " + numbers;
            // Drops the whole run of blanks before the cut, so the next pass finds a word there
            // and not an empty one.
            name.erase(name.find_last_not_of(" \t", cut) + 1);
        }
        std::istringstream tail(numbers);
        if (name.empty() || !readNumbers(tail, x, y, steps) || steps < 1) return std::nullopt;
        if (steps > kMaxDragSteps) {
            why = kTooManySteps;
            return std::nullopt;
        }
        return DragOn{name, {x, y}, steps};
    }
    return std::nullopt;
}

}  // namespace

ParsedScript parseScript(std::string_view text) {
    ParsedScript script;
    std::istringstream in{std::string(text)};
    int number = 0;
    std::string why;
    for (std::string line; std::getline(in, line);) {
        // Blank and comment lines count too, so the number matches the line in the file.
        ++number;
        // A # cuts the line wherever it stands, so a name cannot contain one.
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        // Names take the rest of the line, so a trailing blank or the carriage return of a Windows
        // line ending would otherwise become part of a file name.
        while (!line.empty() &&
               (line.back() == ' ' || line.back() == '\r' || line.back() == '\t')) {
            line.pop_back();
        }
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos) continue;
        line.erase(0, first);
        if (auto command = parseCommand(line, why)) {
            // The text kept here is already trimmed and without its comment.
            script.lines.push_back({*command, line, number});
        } else {
            script.errors.push_back("line " + std::to_string(number) + ": " + why + ": \"" + line +
                                    "\"");
        }
    }
    return script;
}

std::optional<std::vector<ScriptLine>> loadScript(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "cannot read the script %s\n", path.c_str());
        return std::nullopt;
    }
    // An empty file gives an empty list, not nullopt: only a file that cannot be opened counts as
    // a failure.
    std::stringstream text;
    text << in.rdbuf();
    ParsedScript parsed = parseScript(text.str());
    for (const auto& e : parsed.errors) engine::logWarning("script " + e);
    // The lines are a member of a local, which a plain return would copy, hence the explicit move.
    return std::move(parsed.lines);
}

}  // namespace automation
