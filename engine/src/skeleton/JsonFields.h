// Typed access to the fields of skeleton JSON: defaults for missing fields, and a load error
// naming the element and the field for a wrong type, a non-finite number or a bad colour.
#pragma once

#include <engine/Geometry.h>

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

using Json = nlohmann::json;

struct SkeletonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void failField(std::string_view where, std::string_view field,
                            std::string_view problem);

// The member, or null when absent (or when `object` is not an object).
const Json* member(const Json& object, const char* field);
float number(const Json& object, const char* field, float fallback, std::string_view where);
// Element `index` of an array, which must be a number.
float numberAt(const Json& array, std::size_t index, std::string_view where);
int integer(const Json& object, const char* field, int fallback, std::string_view where);
// A missing field, or null, gives `fallback`.
std::string text(const Json& object, const char* field, std::string_view fallback,
                 std::string_view where);
// A required string field.
std::string requiredText(const Json& object, const char* field, std::string_view where);
// RRGGBBAA, or RRGGBB with alpha 1.
Color4F color(const Json& object, const char* field, Color4F fallback, std::string_view where);

// `value`, which must be an object or an array (a missing value is an empty one).
const Json& objectOf(const Json* value, std::string_view what);
const Json& arrayOf(const Json* value, std::string_view what);

}  // namespace engine
