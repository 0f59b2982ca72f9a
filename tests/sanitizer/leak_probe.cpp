// Leaks on purpose with the GL driver loaded, as the game has it: the sanitizer build must still
// report a leak of our own at exit (the driver's leftovers must not hide it, nor be reported).
#include <sdl/SdlPlatform.h>

#include <cstdio>

namespace {

[[gnu::noinline]] void leakOnPurpose() {
    char* lost = new char[4321];
    // Keeps the compiler from leaving the allocation out.
    asm volatile("" : : "r"(lost) : "memory");
}

}  // namespace

int main() {
    auto platform = engine::SdlPlatform::create({.title = "leak probe", .headless = true});
    if (!platform) {
        std::fprintf(stderr, "no offscreen GL surface\n");
        return 1;
    }
    leakOnPurpose();
    platform.reset();
    return 0;
}
