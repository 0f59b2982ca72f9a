// The XML property-list reader on tinyxml2 (which decodes entities and skips comments).
#include "particles/Plist.h"

#include <tinyxml2.h>

#include <cstring>

namespace engine::plist {
namespace {

// Tested before parsing, so a binary file gets its own message instead of an XML syntax error.
constexpr std::string_view kBinaryMagic = "bplist00";

// Unlisted elements such as arrays or dates are kept as Other, not refused; they matter only if
// that key is later read.
Kind kindOf(std::string_view element) {
    if (element == "real") return Kind::Real;
    if (element == "integer") return Kind::Integer;
    if (element == "string") return Kind::String;
    if (element == "true") return Kind::True;
    if (element == "false") return Kind::False;
    return Kind::Other;
}

ReadResult failure(std::string message) { return {std::nullopt, std::move(message)}; }

}  // namespace

// Keys and values are alternating siblings, so the loop moves two elements at a time. Any break in
// that pattern rejects the whole document.
ReadResult readDictionary(std::string_view document) {
    if (document.starts_with(kBinaryMagic)) return failure("binary plists are not supported");
    tinyxml2::XMLDocument xml;
    // The size is passed along because a string_view need not end in a null character.
    if (xml.Parse(document.data(), document.size()) != tinyxml2::XML_SUCCESS) {
        return failure("not XML: " + std::string(xml.ErrorStr()));
    }
    const tinyxml2::XMLElement* root = xml.RootElement();
    if (root == nullptr || std::strcmp(root->Name(), "plist") != 0) {
        return failure("no <plist> root element");
    }
    const tinyxml2::XMLElement* dict = root->FirstChildElement();
    if (dict == nullptr || std::strcmp(dict->Name(), "dict") != 0 ||
        dict->NextSiblingElement() != nullptr) {
        return failure("<plist> must hold exactly one <dict>");
    }
    Dictionary entries;
    for (const tinyxml2::XMLElement* key = dict->FirstChildElement(); key != nullptr;) {
        if (std::strcmp(key->Name(), "key") != 0) {
            return failure("<" + std::string(key->Name()) + "> without a key at line " +
                           std::to_string(key->GetLineNum()));
        }
        // GetText returns null for an empty element, and building a string from null is undefined.
        const std::string name = key->GetText() ? key->GetText() : "";
        const tinyxml2::XMLElement* value = key->NextSiblingElement();
        // Two keys in a row mean the first has no value; without this test the second would be
        // taken as its value.
        if (value == nullptr || std::strcmp(value->Name(), "key") == 0) {
            return failure("key '" + name + "' has no value (line " +
                           std::to_string(key->GetLineNum()) + ")");
        }
        const Kind kind = kindOf(value->Name());
        const bool hasText = kind == Kind::Real || kind == Kind::Integer || kind == Kind::String;
        const char* text = hasText ? value->GetText() : nullptr;
        // A repeated key overwrites the earlier value, so the last one counts. The line number is
        // kept for messages about bad values.
        entries[name] = Value{kind, text ? text : "", value->GetLineNum()};
        key = value->NextSiblingElement();
    }
    return {std::move(entries), {}};
}

}  // namespace engine::plist
