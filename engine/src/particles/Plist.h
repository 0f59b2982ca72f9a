// Reads the one flat dictionary of an XML property list into raw values (element kind and text).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine::plist {

enum class Kind { Real, Integer, String, True, False, Other };

struct Value {
    Kind kind = Kind::Other;
    std::string text;  // entities decoded; empty for true, false and skipped elements
    int line = 0;
};

using Dictionary = std::unordered_map<std::string, Value>;

struct ReadResult {
    std::optional<Dictionary> dictionary;
    std::string error;  // why there is no dictionary
};

// Duplicate keys: the last one wins. Binary plists are refused.
ReadResult readDictionary(std::string_view document);

}  // namespace engine::plist
