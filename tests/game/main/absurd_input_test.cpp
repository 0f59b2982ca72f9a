// The real game executable given absurd input: impossible sizes, a script with bad lines, an
// assets folder that is not there, a writable folder that is read-only or full. Each gives a
// clear one-line error or plays on with a warning; none crashes, and the settings file found
// at start is left as it was.
#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kUsageError = 2;
// The child could not make the folder binding for root: the case cannot be brought about here.
constexpr int kCannotArrange = 77;
const std::string kSettings = "{\n  \"levelLock3\": false\n}\n";

enum class Writable { Normal, ReadOnly, Full };

struct Outcome {
    int exitCode = -1;  // -1 when killed by a signal
    int signal = 0;
    std::string errors;  // everything written to stderr
};

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Lets permission bits bind root too, for this process and what it executes.
bool dropWriteOverride() {
    return ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0) == 0 &&
           ::prctl(PR_CAPBSET_DROP, CAP_FOWNER, 0, 0, 0) == 0;
}

class AbsurdInput : public ::testing::Test {
protected:
    fs::path folder;
    fs::path writable;

    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "absurd-input-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        writable = folder / "writable";
        fs::create_directories(writable);
        std::ofstream(writable / "settings.json") << kSettings;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(writable, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder, ignored);
    }

    fs::path script(const std::string& text) {
        const fs::path path = folder / "script.txt";
        std::ofstream(path) << text;
        return path;
    }

    Outcome run(std::vector<std::string> args, Writable mode = Writable::Normal) {
        args.insert(args.begin(), {GAME_EXECUTABLE, "--headless"});
        args.insert(args.end(), {"--writable", writable.string()});
        // A pipe, not a file: the size limit of the full case must not bind the log.
        int errors[2];
        if (::pipe(errors) != 0) return {};
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(errors[1], STDERR_FILENO);
            ::close(errors[0]);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            if (mode == Writable::ReadOnly) {
                ::chmod(writable.c_str(), 0555);
                if (!dropWriteOverride() && ::geteuid() == 0) ::_exit(kCannotArrange);
            } else if (mode == Writable::Full) {
                // The file size limit fails a write as a full disk does.
                const rlimit limit{1024, 1024};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
            std::vector<char*> argv;
            for (std::string& arg : args) argv.push_back(arg.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(errors[1]);
        Outcome outcome;
        char buffer[4096];
        for (ssize_t n; (n = ::read(errors[0], buffer, sizeof buffer)) > 0;) {
            outcome.errors.append(buffer, static_cast<std::size_t>(n));
        }
        ::close(errors[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        fs::permissions(writable, fs::perms::owner_all, fs::perm_options::add);
        if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
        return outcome;
    }
};

std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

TEST_F(AbsurdInput, RefusedArgumentsGiveOneClearLineAndTheUsage) {
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--size", "0x0"}, "--size takes WxH, each 16..8192: 0x0"},
        {{"--size", "1x1"}, "--size takes WxH, each 16..8192: 1x1"},
        {{"--size", "100000x100000"}, "--size takes WxH, each 16..8192: 100000x100000"},
        {{"--size", "-5x10"}, "--size takes WxH, each 16..8192: -5x10"},
        {{"--assets", "/no/such/assets"}, "no assets folder at /no/such/assets"},
        {{"--script", "/no/such/script.txt"}, "cannot read the script /no/such/script.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const Outcome outcome = run(c.args);
        EXPECT_EQ(outcome.signal, 0);
        EXPECT_EQ(outcome.exitCode, kUsageError);
        EXPECT_EQ(firstLine(outcome.errors), c.error);
    }
    EXPECT_EQ(readAll(writable / "settings.json"), kSettings);
}

TEST_F(AbsurdInput, ScriptWithBadLinesWarnsPerLineAndPlaysTheRest) {
    const Outcome outcome =
        run({"--size", "1024x768", "--script",
             script("tap 1\njump 2 3\ndrag 0 0 9 9 0\nwait -1\n\xff\xfe\ntap 512 384\nwait 0.5\n"
                    "shot " +
                    (folder / "fine.png").string() + "\nquit\n")
                 .string()});
    EXPECT_EQ(outcome.signal, 0);
    EXPECT_EQ(outcome.exitCode, 0);
    for (const char* line : {"line 1:", "line 2:", "line 3:", "line 4:", "line 5:"}) {
        EXPECT_NE(outcome.errors.find(line), std::string::npos) << line << "\n" << outcome.errors;
    }
    EXPECT_TRUE(fs::exists(folder / "fine.png")) << "the good lines still ran";
}

TEST_F(AbsurdInput, ReadOnlyOrFullWritableFolderFailsSavesQuietlyAndKeepsTheSettings) {
    // The home screen's share button, once the grown-ups' gate is held open, saves the home
    // picture in the writable folder, then shares.
    const fs::path share =
        script("wait 4\ntapon uiShare2.png\ndown 512 284\nwait 3.1\nup 512 284\nwait 1\nquit\n");
    for (const Writable mode : {Writable::ReadOnly, Writable::Full}) {
        SCOPED_TRACE(mode == Writable::ReadOnly ? "read-only" : "full");
        const Outcome outcome = run({"--size", "1024x768", "--script", share.string()}, mode);
        if (outcome.exitCode == kCannotArrange)
            GTEST_SKIP() << "cannot make a folder read-only for root here";
        EXPECT_EQ(outcome.signal, 0);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
        EXPECT_NE(outcome.errors.find("Kalvenor.png"), std::string::npos)
            << "the failed save is warned about, naming the file\n"
            << outcome.errors;
        EXPECT_FALSE(fs::exists(writable / "Kalvenor.png"));
        EXPECT_EQ(readAll(writable / "settings.json"), kSettings);
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(writable)) {
            left.push_back(entry.path().filename().string());
        }
        EXPECT_EQ(left, std::vector<std::string>{"settings.json"}) << "no temporary file is left";
    }
}

}  // namespace
