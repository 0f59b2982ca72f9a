// Fuzzes the automation script reader: any text gives lines and errors, each line numbered
// within the script and every drag and wait within its bounds. Seeds: fuzz/seeds/script.
#include "main/Script.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

namespace {

bool withinBounds(const automation::Command& command) {
    if (const auto* drag = std::get_if<automation::Drag>(&command)) {
        return drag->steps >= 1 && drag->steps <= automation::kMaxDragSteps;
    }
    if (const auto* drag = std::get_if<automation::DragOn>(&command)) {
        return drag->steps >= 1 && drag->steps <= automation::kMaxDragSteps;
    }
    if (const auto* wait = std::get_if<automation::Wait>(&command)) {
        return wait->seconds >= 0 && wait->seconds <= automation::kMaxWaitSeconds;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    const automation::ParsedScript script = automation::parseScript(text);
    const auto lineCount = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    for (const automation::ScriptLine& line : script.lines) {
        if (line.number < 1 || line.number > lineCount || !withinBounds(line.command)) std::abort();
    }
    return 0;
}
