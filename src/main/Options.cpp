// The command line through getopt_long.
#include "main/Options.h"

#include <getopt.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Starts above every character code, so a long-only option cannot be mistaken for 'h', 'V', '?' or
// ':'.
enum Option : int {
    kHeadless = 256,
    kRealtime,
    kSize,
    kSeed,
    kScript,
    kTrace,
    kMonkey,
    kAssets,
    kWritable,
};

// With a null flag, getopt_long returns the fourth field of the matching row. The row of zeros
// ends the table.
constexpr option kLongOptions[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {"headless", no_argument, nullptr, kHeadless},
    {"realtime", no_argument, nullptr, kRealtime},
    {"size", required_argument, nullptr, kSize},
    {"seed", required_argument, nullptr, kSeed},
    {"script", required_argument, nullptr, kScript},
    {"trace", required_argument, nullptr, kTrace},
    {"monkey", required_argument, nullptr, kMonkey},
    {"assets", required_argument, nullptr, kAssets},
    {"writable", required_argument, nullptr, kWritable},
    {nullptr, 0, nullptr, 0},
};

bool readSize(const std::string& text, engine::Size& size) {
    int w = 0, h = 0;
    char x = 0, extra = 0;
    // The last %c is there to fail: "800x600" converts three items, "800x600px" four and "800"
    // one, so only the exact form passes.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X')) {
        return false;
    }
    // size is written only after this check, so a refused text leaves the surface as it was.
    if (w < 16 || h < 16 || w > 8192 || h > 8192) return false;
    size = {static_cast<float>(w), static_cast<float>(h)};
    return true;
}

// One option's value into the options; false with `error` set when the value is wrong.
bool apply(int option, const std::string& value, AppOptions& options, std::string& error) {
    switch (option) {
        case kHeadless:
            options.headless = true;
            return true;
        case kRealtime:
            options.realtime = true;
            return true;
        case kSize:
            options.sized = true;
            if (readSize(value, options.surface)) return true;
            error = "--size takes WxH, each 16..8192: " + value;
            return false;
        case kSeed: {
            char* end = nullptr;
            const unsigned long long seed = std::strtoull(value.c_str(), &end, 10);
            // strtoull accepts a minus sign and wraps the number round, hence the look at the
            // first character. Empty text would read as 0 and needs its own test. A number too big
            // for the type comes back as the largest value and fails the upper limit.
            if (value.empty() || value[0] == '-' || *end != '\0' || seed > 0xFFFFFFFFull) {
                error = "--seed takes a number 0..4294967295: " + value;
                return false;
            }
            options.seed = static_cast<std::uint32_t>(seed);
            options.seeded = true;
            return true;
        }
        case kMonkey: {
            char* end = nullptr;
            const long count = std::strtol(value.c_str(), &end, 10);
            // Overflow gives the largest or smallest long, and both fall outside the range. The
            // upper limit also keeps the cast to int exact.
            if (value.empty() || *end != '\0' || count <= 0 || count > 100'000'000) {
                error = "--monkey takes a count 1..100000000: " + value;
                return false;
            }
            options.monkey = static_cast<int>(count);
            return true;
        }
        case kScript:
            options.script = value;
            return true;
        case kTrace:
            options.trace = value;
            return true;
        case kAssets:
            options.assets = value;
            return true;
        case kWritable:
            options.writable = value;
            return true;
        default:
            return false;
    }
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    // getopt_long permutes and reads a mutable argv: give it copies.
    std::vector<std::string> copies{"game"};
    // All the strings must be in place before argv takes pointers into them; a vector that grew
    // afterwards would move them and leave the pointers dangling.
    copies.insert(copies.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : copies) argv.push_back(arg.data());
    // The closing null follows the argv convention; argc is taken from copies and does not count
    // it.
    argv.push_back(nullptr);

    CommandLine line;
    // 0 restarts getopt's scan; '+' stops at the first operand, ':' reports a missing value
    // apart from an unknown option; opterr 0: the messages are ours.
    optind = 0;
    opterr = 0;
    const int argc = static_cast<int>(copies.size());
    for (;;) {
        // Remembers which argument is about to be read, since getopt_long moves optind past it. On
        // the first turn optind is still 0 and the argument is number 1, after the program name.
        const int previous = optind == 0 ? 1 : optind;
        const int option = getopt_long(argc, argv.data(), "+:hV", kLongOptions, nullptr);
        if (option == -1) break;
        // Help and version win over whatever follows them and drop the options read so far, but a
        // mistake earlier on the line is reported first.
        if (option == 'h') return {CommandLine::Action::Help, {}, {}};
        if (option == 'V') return {CommandLine::Action::Version, {}, {}};
        if (option == '?' || option == ':') {
            // For a lone "--seed" this is argument 1, and the message becomes "--seed needs a
            // value".
            const std::string given = argv[static_cast<std::size_t>(previous)];
            line.action = CommandLine::Action::Error;
            line.error = option == ':' ? given + " needs a value" : "unknown option " + given;
            return line;
        }
        // optarg is null for options that take no value, and a std::string must not be built from
        // null.
        if (!apply(option, optarg ? optarg : "", line.options, line.error)) {
            line.action = CommandLine::Action::Error;
            return line;
        }
    }
    // The scan stopped at the first operand, so in "foo --headless" the error names foo and
    // --headless is never applied.
    if (optind < argc) {
        line.action = CommandLine::Action::Error;
        line.error = std::string("unexpected argument ") + argv[static_cast<std::size_t>(optind)];
    }
    return line;
}

// The ranges and the default size are plain text here; a change to the limits in readSize or apply
// has to be repeated by hand.
std::string usageText(const std::string& program) {
    return "usage: " + program +
           " [OPTION]...\n"
           "Plays Wedding Day, in a window or headless.\n"
           "\n"
           "  -h, --help           show this help and exit\n"
           "  -V, --version        show the version and exit\n"
           "      --headless       draw off-screen, in virtual time (no display needed)\n"
           "      --realtime       pace a headless run in wall time\n"
           "      --size WxH       surface size in pixels (default 1024x768)\n"
           "      --seed N         seed of the random source (0..4294967295)\n"
           "      --script FILE    play the commands of FILE, then quit\n"
           "      --trace FILE     write what happened to FILE, one JSON object a line\n"
           "      --monkey N       play N random events (with --seed)\n"
           "      --assets DIR     the asset folder (default: the installed one)\n"
           "      --writable DIR   the folder for settings and pictures\n"
           "\n"
           "Options take their value as --name VALUE or --name=VALUE.\n";
}

std::string versionText() {
    // GAME_VERSION must expand to a string literal, as it is joined to its neighbours at compile
    // time.
    return "weddingday " GAME_VERSION "\n";
}
