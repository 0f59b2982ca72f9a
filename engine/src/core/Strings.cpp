// String helpers of the engine's readers.
#include "core/Strings.h"

namespace engine {

// Cuts text into views of the caller's characters without copying, so results are valid only as
// long as that text is.
std::string_view trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    // Blank text leaves here, so the search from the end below is sure to find a character.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (true) {
        const std::size_t end = text.find(separator);
        pieces.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        // After a trailing separator the text is empty, and the next round adds that as the last
        // piece: "a," gives "a" and "".
        text.remove_prefix(end + 1);
    }
}

std::string_view folderOf(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : name.substr(0, slash + 1);
}

}  // namespace engine
