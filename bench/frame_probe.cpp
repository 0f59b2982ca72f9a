// A preloaded probe that measures a program's frames as its window shows them: it wraps
// SDL_GL_SwapWindow and, between FRAME_PROBE_FROM and FRAME_PROBE_TO seconds after the first
// swap, counts the swaps and the process's CPU time (every thread, the GL driver's included).
// At the end of that span it prints one line on stderr:
//   frame_probe frames=N seconds=S fps=F cpu_ms_per_frame=C
// Run: LD_PRELOAD=build/release/bench/libframe_probe.so FRAME_PROBE_FROM=20 FRAME_PROBE_TO=30 PROG
#include <SDL.h>
#include <dlfcn.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {
using Clock = std::chrono::steady_clock;

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto toSeconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return toSeconds(usage.ru_utime) + toSeconds(usage.ru_stime);
}

double envSeconds(const char* name, double fallback) {
    const char* value = std::getenv(name);
    return value ? std::atof(value) : fallback;
}

struct Probe {
    double from = envSeconds("FRAME_PROBE_FROM", 5);
    double to = envSeconds("FRAME_PROBE_TO", 15);
    bool started = false, measuring = false, done = false;
    Clock::time_point first;
    double cpuAtFrom = 0, wallAtFrom = 0;
    long frames = 0;

    void onSwap() {
        const Clock::time_point now = Clock::now();
        if (!started) {
            started = true;
            first = now;
        }
        const double t = std::chrono::duration<double>(now - first).count();
        if (done || t < from) return;
        if (!measuring) {
            measuring = true;
            cpuAtFrom = cpuSeconds();
            wallAtFrom = t;
            return;
        }
        ++frames;
        if (t < to) return;
        done = true;
        const double wall = t - wallAtFrom, cpu = cpuSeconds() - cpuAtFrom;
        std::fprintf(stderr, "frame_probe frames=%ld seconds=%.3f fps=%.2f cpu_ms_per_frame=%.3f\n",
                     frames, wall, static_cast<double>(frames) / wall,
                     1000 * cpu / static_cast<double>(frames));
    }
};

Probe probe;
}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const auto next = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    next(window);
    probe.onSwap();
}
