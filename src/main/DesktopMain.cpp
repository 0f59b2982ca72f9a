// The native desktop executable: the game without Java (bridge calls then do nothing).
#include "main/App.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    return runAppFromArguments({argv + 1, argv + argc});
}
