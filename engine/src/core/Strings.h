// String helpers of the engine's readers: trimming, splitting, lines and folders of names.
#pragma once

#include <string_view>
#include <vector>

namespace engine {

// Without surrounding spaces, tabs, carriage returns and line feeds.
std::string_view trim(std::string_view text);
// The pieces between separators, as they are (one empty piece for empty text).
std::vector<std::string_view> split(std::string_view text, char separator);
// Calls fn with each line, without its line end (\n or \r\n).
template <class Fn>
void forEachLine(std::string_view text, Fn&& fn) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        fn(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}
// "sub/hero.atlas" -> "sub/", "hero.atlas" -> "".
std::string_view folderOf(std::string_view name);

}  // namespace engine
