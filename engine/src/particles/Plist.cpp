// The XML property-list reader on rapidxml (which decodes entities and skips comments and the
// document type). rapidxml parses a terminated copy in place; line numbers are counted in the
// untouched document, where every name keeps its offset.
#include "particles/Plist.h"

#include <rapidxml.hpp>

#include <algorithm>
#include <cstring>
#include <vector>

namespace engine::plist {
namespace {

using Element = rapidxml::xml_node<char>;

constexpr std::string_view kBinaryMagic = "bplist00";

// Names must match exactly, in lower case. Anything else, such as a nested dict or array, becomes
// Kind::Other, which readDictionary stores without text.
Kind kindOf(std::string_view element) {
    if (element == "real") return Kind::Real;
    if (element == "integer") return Kind::Integer;
    if (element == "string") return Kind::String;
    if (element == "true") return Kind::True;
    if (element == "false") return Kind::False;
    return Kind::Other;
}

ReadResult failure(std::string message) {
    return {std::nullopt, std::move(message)};
}

// Text between elements forms nodes of its own; skipping them lets callers step from element to
// element. Null in gives null out, so the end of a list needs no special case.
const Element* elementFrom(const Element* node) {
    while (node && node->type() != rapidxml::node_element) node = node->next_sibling();
    return node;
}
const Element* firstElement(const Element& parent) {
    return elementFrom(parent.first_node());
}
const Element* nextElement(const Element& node) {
    return elementFrom(node.next_sibling());
}

// The view points into the parse buffer and is valid only as long as that is.
std::string_view nameOf(const Element& node) {
    return {node.name(), node.name_size()};
}

// The text of the element's first child when that child is text or CDATA; empty otherwise.
std::string textOf(const Element& node) {
    const Element* child = node.first_node();
    if (!child || (child->type() != rapidxml::node_data && child->type() != rapidxml::node_cdata)) {
        return {};
    }
    return {child->value(), child->value_size()};
}

}  // namespace

ReadResult readDictionary(std::string_view document) {
    // Tested before parsing, so such a file gets this message and not an XML syntax error.
    if (document.starts_with(kBinaryMagic)) return failure("binary plists are not supported");
    // The nodes point into this copy, so it must outlive them and must not be resized once parsed.
    std::vector<char> buffer(document.begin(), document.end());
    buffer.push_back('\0');
    const auto lineOf = [&](const Element& node) {
        const auto offset = static_cast<std::size_t>(node.name() - buffer.data());
        const std::string_view before = document.substr(0, std::min(offset, document.size()));
        return 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
    };
    rapidxml::xml_document<char> xml;
    try {
        xml.parse<rapidxml::parse_default>(buffer.data());
    } catch (const rapidxml::parse_error& error) {
        return failure("not XML: " + std::string(error.what()));
    }
    const Element* root = firstElement(xml);
    if (root == nullptr || nameOf(*root) != "plist") return failure("no <plist> root element");
    const Element* dict = firstElement(*root);
    if (dict == nullptr || nameOf(*dict) != "dict" || nextElement(*dict) != nullptr) {
        return failure("<plist> must hold exactly one <dict>");
    }
    Dictionary entries;
    // Walks the children in pairs, the body moving on to the element after the value. An empty
    // dict gives an empty dictionary, not an error.
    for (const Element* key = firstElement(*dict); key != nullptr;) {
        if (nameOf(*key) != "key") {
            return failure("<" + std::string(nameOf(*key)) + "> without a key at line " +
                           std::to_string(lineOf(*key)));
        }
        const std::string name = textOf(*key);
        const Element* value = nextElement(*key);
        // Key a followed directly by key b is an error that names a, as is a key at the very end.
        // Taking b as the value would shift the pairs after it.
        if (value == nullptr || nameOf(*value) == "key") {
            return failure("key '" + name + "' has no value (line " + std::to_string(lineOf(*key)) +
                           ")");
        }
        const Kind kind = kindOf(nameOf(*value));
        const bool hasText = kind == Kind::Real || kind == Kind::Integer || kind == Kind::String;
        // The text is copied into a string of its own, so the result outlives the buffer.
        entries[name] = Value{kind, hasText ? textOf(*value) : "", lineOf(*value)};
        key = nextElement(*value);
    }
    return {std::move(entries), {}};
}

}  // namespace engine::plist
