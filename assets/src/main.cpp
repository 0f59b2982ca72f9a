// assetgen: writes every image, sound, particle system, skeleton and the font of the game into
// Resources/<folder>/, plus Resources/catalogue.txt listing what was written. Pictures are stored
// in the smallest form that shows no loss; --reference keeps each as drawn in <DIR>/<folder>/.
//   assetgen --out DIR [--reference DIR] [--festival TEXT2WAVE --rubberband PROGRAM] [--espeak
//   PROGRAM]
//            [--soundfont SF2] [--font TTF --font-licence FILE]
//   assetgen --contact-sheet DIR
//   assetgen --icons DIR           (the desktop icons, in the hicolor theme's layout)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "Art.h"
#include "Canvas.h"
#include "Catalogue.h"
#include "ContactSheet.h"
#include "Encoding.h"
#include "Icons.h"
#include "Particles.h"
#include "Skeletons.h"
#include "Sounds.h"
#include "ThreadPool.h"

namespace fs = std::filesystem;

namespace {

// One unit of work for the pool. `names` is read before anything runs, to find clashes and to list
// the output, so it must match what `run` writes into the `dir` it is given.
struct Job {
    std::string folder;
    std::vector<std::string> names;  // files the job writes
    std::function<bool(const std::string& dir, std::string& error)> run;
};

// Binary mode keeps line ends as they are on every platform.
bool writeText(const std::string& path, const std::string& text, std::string& error) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    // Closing flushes the buffer, so a failure at that point still shows in the test below.
    out.close();
    if (!out) error = "write failed for " + path;
    return static_cast<bool>(out);
}

// Takes an error code instead of letting the copy throw, because an exception leaving a pool
// thread would end the program. Overwriting lets a second run replace the first one's file.
bool copyFile(const std::string& from, const std::string& to, std::string& error) {
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec) error = "cannot copy " + from + ": " + ec.message();
    return !ec;
}

// Pictures matched texel for texel against another: the haldi bride with the paste shows only
// where the plain bride over her is erased, so the plain one's alpha must cover hers exactly; the
// home screen's band must stay opaque throughout its valance, where the still picture under it
// is left out (a palette would leave a few texels a shade short of opaque).
constexpr std::string_view kLossless[] = {"HaldiGirl.png", "HaldiGirlHaldi.png", "HomeFrame.png"};

// Only collects closures; nothing is drawn, rendered or copied until main hands the jobs to the
// pool. Some closures hold references, so `soundContext` and the entries of the catalogues must
// outlive the returned list.
std::vector<Job> buildJobs(const std::string& fontPath, const std::string& licencePath,
                           const std::string& reference, const sounds::Context& soundContext) {
    std::vector<Job> jobs;
    for (const catalogue::ImageFile& f : catalogue::expandImages()) {
        std::string folder(catalogue::folderName(f.entry->folder));
        // An empty path stands for no reference copy, as --reference was not given.
        std::string kept = reference.empty() ? "" : reference + "/" + folder + "/" + f.name;
        const art::Loss loss =
            std::find(std::begin(kLossless), std::end(kLossless), f.name) != std::end(kLossless)
                ? art::Loss::None
                : art::Loss::Invisible;
        // `f` is captured by value because the loop variable is gone when the job runs. Each job
        // has its own canvas, so pictures can be drawn at the same time.
        jobs.push_back(
            {folder, {f.name}, [f, kept, loss](const std::string& dir, std::string& error) {
                 art::Canvas canvas(f.entry->width, f.entry->height);
                 f.entry->draw(canvas, f.entry->variant, f.args);
                 return art::writeShipped(canvas.surface(), dir + "/" + f.name, kept, loss,
                                          art::Trim::Yes, error);
             }});
    }
    for (const sounds::SoundEntry& s : sounds::catalogue()) {
        jobs.push_back({std::string(catalogue::folderName(s.folder)),
                        {std::string(s.name)},
                        [&s, &soundContext](const std::string& dir, std::string& error) {
                            sounds::Wave w = sounds::render(s, soundContext);
                            return sounds::writeMp3(w, s.kbps, dir + "/" + std::string(s.name),
                                                    error);
                        }});
    }
    for (const particles::ParticleEntry& p : particles::catalogue()) {
        jobs.push_back({std::string(catalogue::folderName(p.folder)),
                        {std::string(p.name)},
                        [&p](const std::string& dir, std::string& error) {
                            return writeText(dir + "/" + std::string(p.name),
                                             particles::plist(p.emitter), error);
                        }});
    }
    // One skeleton job writes three files, so all three are named here for the clash check and the
    // catalogue. The folder is a literal and must be one of kFolderNames, since main creates only
    // those.
    for (const skeletons::SkeletonEntry& s : skeletons::catalogue()) {
        std::string n(s.name);
        std::string kept = reference.empty() ? "" : reference + "/Animations";
        jobs.push_back({"Animations",
                        {n + ".json", n + ".atlas", n + ".png"},
                        [&s, kept](const std::string& dir, std::string& error) {
                            return skeletons::write(s, dir, kept, error);
                        }});
    }
    // main has already made sure that the font and its licence come together, so testing one path
    // is enough. The licence is copied only once the font has been.
    if (!fontPath.empty()) {
        jobs.push_back({"Common",
                        {"DroidSans-Bold.ttf", "DroidSans-Bold.LICENSE.txt"},
                        [fontPath, licencePath](const std::string& dir, std::string& error) {
                            return copyFile(fontPath, dir + "/DroidSans-Bold.ttf", error) &&
                                   copyFile(licencePath, dir + "/DroidSans-Bold.LICENSE.txt",
                                            error);
                        }});
    }
    return jobs;
}

// Removes files of an earlier catalogue so that no name is left behind in a second folder.
void removeStale(const std::string& out, const std::set<std::string>& written) {
    // Looks only at files directly inside the known folders: subfolders, and files in the root
    // such as catalogue.txt, are left alone.
    for (std::string_view folder : catalogue::kFolderNames) {
        fs::path dir = fs::path(out) / folder;
        // With an error code a folder that cannot be opened is passed over as if it were empty.
        std::error_code ec;
        for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) {
            std::string rel = std::string(folder) + "/" + e.path().filename().string();
            if (e.is_regular_file() && !written.count(rel)) fs::remove(e.path(), ec);
        }
    }
}

// Returns 2, so a caller can tell a wrong command line from a failed run, which returns 1.
int usage() {
    std::fprintf(
        stderr,
        "usage: assetgen --out DIR [--reference DIR] [--festival TEXT2WAVE --rubberband PROGRAM]\n"
        "                [--espeak PROGRAM] [--soundfont SF2] [--font TTF --font-licence FILE]\n"
        "       assetgen --contact-sheet DIR\n"
        "       assetgen --icons DIR\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out, reference, festival, rubberband, espeak, soundfont, font, licence, sheet,
        iconDir;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Every option takes a value, so the loop consumes two arguments at a time and a lone last
        // one is an error. A repeated option keeps its last value.
        if (i + 1 >= argc) return usage();
        std::string v = argv[++i];
        if (a == "--out")
            out = v;
        else if (a == "--reference")
            reference = v;
        else if (a == "--festival")
            festival = v;
        else if (a == "--rubberband")
            rubberband = v;
        else if (a == "--espeak")
            espeak = v;
        else if (a == "--soundfont")
            soundfont = v;
        else if (a == "--font")
            font = v;
        else if (a == "--font-licence")
            licence = v;
        else if (a == "--contact-sheet")
            sheet = v;
        else if (a == "--icons")
            iconDir = v;
        else
            return usage();
    }
    // The icon and contact sheet modes end the program here, icons first, so --out and the checks
    // on its companions do not apply to them.
    if (!iconDir.empty()) {
        std::string error;
        if (!icons::write(iconDir, error)) {
            std::fprintf(stderr, "assetgen: %s\n", error.c_str());
            return 1;
        }
        std::printf("assetgen: icons in %s\n", iconDir.c_str());
        return 0;
    }
    if (!sheet.empty()) {
        int pages = gen::writeContactSheets(sheet);
        if (pages < 0) return 1;
        std::printf("assetgen: %d contact sheet pages in %s\n", pages, sheet.c_str());
        return 0;
    }
    // The inequalities demand both or neither: --font without --font-licence is refused, and so is
    // --festival without --rubberband.
    if (out.empty() || font.empty() != licence.empty() || festival.empty() != rubberband.empty())
        return usage();
    if (font.empty())
        std::fprintf(stderr, "assetgen: warning: no --font given, no label font written\n");
    if (festival.empty())
        std::fprintf(stderr, "assetgen: warning: no --festival given, voices %s\n",
                     espeak.empty() ? "are chimes" : "from espeak-ng");
    if (soundfont.empty())
        std::fprintf(
            stderr, "assetgen: warning: no --soundfont given, the tunes are synthesised by hand\n");

    auto started = std::chrono::steady_clock::now();
    std::error_code ec;
    // All folders are made before any job starts, so the jobs can write without creating them.
    // Those that already exist are no error.
    for (const std::string& root : {out, reference}) {
        for (std::string_view folder : catalogue::kFolderNames) {
            if (root.empty()) continue;
            fs::create_directories(fs::path(root) / folder, ec);
            if (ec) {
                std::fprintf(stderr, "assetgen: cannot create %s/%.*s: %s\n", root.c_str(),
                             static_cast<int>(folder.size()), folder.data(), ec.message().c_str());
                return 1;
            }
        }
    }
    // The sound jobs refer to this object, so it has to live until runAll has returned.
    sounds::Context soundContext{festival, rubberband, espeak, soundfont, out};
    std::vector<Job> jobs = buildJobs(font, licence, reference, soundContext);

    // Keyed by the bare file name, because a name may occur only once across all folders. If two
    // jobs both wrote A.png, even into the same folder, the run would stop here before any file is
    // written.
    std::map<std::string, std::string> folderOf;
    std::set<std::string> written;
    for (const Job& j : jobs)
        for (const std::string& n : j.names) {
            auto [it, fresh] = folderOf.emplace(n, j.folder);
            if (!fresh) {
                std::fprintf(stderr, "assetgen: %s is in both %s and %s\n", n.c_str(),
                             it->second.c_str(), j.folder.c_str());
                return 1;
            }
            // Holds what the jobs declare, whether or not they succeed later, so removeStale keeps
            // an older copy of a file whose job failed.
            written.insert(j.folder + "/" + n);
        }

    // Guards only `errors`; the jobs themselves write to different files.
    std::mutex errorsMutex;
    std::vector<std::string> errors;
    // Returns when every job is done, so the code after it may read `errors` without the lock. A
    // failed job does not stop the others.
    gen::runAll(jobs.size(), [&](size_t i) {
        std::string error;
        if (!jobs[i].run(out + "/" + jobs[i].folder, error)) {
            std::lock_guard<std::mutex> lock(errorsMutex);
            // A job that fails without a message is reported by the first of its file names.
            errors.push_back(error.empty() ? "failed: " + jobs[i].names.front() : error);
        }
    });
    // Has to follow the jobs' list being complete, since whatever is not in `written` is deleted
    // from these folders.
    removeStale(out, written);
    if (!reference.empty()) removeStale(reference, written);

    std::string list;
    // The set iterates in sorted order, so the list does not depend on the order in which the jobs
    // ran or were built.
    for (const std::string& w : written) list += w + "\n";
    std::string error;
    if (!writeText(out + "/catalogue.txt", list, error)) errors.push_back(error);

    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Threads finish in varying order; sorting keeps the report the same for the same errors.
    std::sort(errors.begin(), errors.end());
    for (const std::string& e : errors) std::fprintf(stderr, "assetgen: %s\n", e.c_str());
    std::printf("assetgen: %zu files in %s (%.1f s)%s\n", written.size(), out.c_str(), seconds,
                errors.empty() ? "" : ", with errors");
    // One error is enough for status 1, although the other files have been written.
    return errors.empty() ? 0 : 1;
}
