// The browser's entry point: the page hosts the game (its arguments come from the page's
// address: script, trace, seed, size).
#include "main/App.h"
#include "platform/WebHost.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    bridge::installHost(&webHost());
    return runAppFromArguments({argv + 1, argv + argc});
}
