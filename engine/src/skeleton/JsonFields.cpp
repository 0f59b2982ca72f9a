// Typed field access for the skeleton JSON reader.
#include "skeleton/JsonFields.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

// Turns loosely typed JSON into checked C++ values. The field readers look a name up through
// member, and the optional ones hand back the caller's fallback when it gives null. A value of the
// wrong type or out of range goes to failField, whose SkeletonError abandons the read. objectOf
// and arrayOf take such a looked-up pointer and return a reference, so a caller can iterate
// without a null check; for null that reference is to one of the shared empty constants here.
const Json kEmptyObject = Json::object();
const Json kEmptyArray = Json::array();

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

void failField(std::string_view where, std::string_view field, std::string_view problem) {
    throw SkeletonError(std::string(where) + ", field '" + std::string(field) +
                        "': " + std::string(problem));
}

const Json* member(const Json& object, const char* field) {
    if (!object.is_object()) return nullptr;
    const auto found = object.find(field);
    // The pointer leads into `object`, so it is good only while that JSON value lives unchanged.
    return found == object.end() ? nullptr : &*found;
}

namespace {

// The range test is a negated <=, so NaN, which fails every comparison, is refused along with
// infinities and values such as 1e39.
float finite(const Json& value, std::string_view where, std::string_view field) {
    if (!value.is_number()) failField(where, field, "expected a number");
    const double result = value.get<double>();
    // Also keeps the conversion to float defined.
    if (!(std::abs(result) <= std::numeric_limits<float>::max())) {
        failField(where, field, "the number is out of range");
    }
    return static_cast<float>(result);
}

}  // namespace

float number(const Json& object, const char* field, float fallback, std::string_view where) {
    const Json* value = member(object, field);
    return value ? finite(*value, where, field) : fallback;
}

// `index` must be below the array's size: past it, at() throws the JSON library's own exception,
// not SkeletonError.
float numberAt(const Json& array, std::size_t index, std::string_view where) {
    return finite(array.at(index), where, "[" + std::to_string(index) + "]");
}

int integer(const Json& object, const char* field, int fallback, std::string_view where) {
    const Json* value = member(object, field);
    if (!value) return fallback;
    if (!value->is_number()) failField(where, field, "expected a number");
    // Fractions are accepted and rounded, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    // Rounding comes before the range test so that the tested value is the one converted.
    const double result = std::round(value->get<double>());
    if (!(std::abs(result) <= std::numeric_limits<int>::max())) {
        failField(where, field, "the number is out of range");
    }
    return static_cast<int>(result);
}

std::string text(const Json& object, const char* field, std::string_view fallback,
                 std::string_view where) {
    const Json* value = member(object, field);
    // Null counts as absent here, whereas requiredText and the number readers reject it as a wrong
    // type.
    if (!value || value->is_null()) return std::string(fallback);
    if (!value->is_string()) failField(where, field, "expected a string");
    return value->get<std::string>();
}

std::string requiredText(const Json& object, const char* field, std::string_view where) {
    const Json* value = member(object, field);
    if (!value) failField(where, field, "missing");
    if (!value->is_string()) failField(where, field, "expected a string");
    return value->get<std::string>();
}

Color4F color(const Json& object, const char* field, Color4F fallback, std::string_view where) {
    const Json* value = member(object, field);
    if (!value) return fallback;
    if (!value->is_string()) failField(where, field, "expected a colour string");
    const std::string& hex = value->get_ref<const std::string&>();
    if (hex.size() != 8 && hex.size() != 6) failField(where, field, "expected RRGGBBAA or RRGGBB");
    // Starting at 1 supplies the alpha that a six-digit colour leaves unset.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        const int high = hexDigit(hex[2 * i]);
        const int low = hexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0) failField(where, field, "'" + hex + "' is not a hex colour");
        // Two digits make one byte: "80" is 8 * 16 + 0 = 128, stored as about 0.502.
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

const Json& objectOf(const Json* value, std::string_view what) {
    if (!value) return kEmptyObject;
    if (!value->is_object()) throw SkeletonError(std::string(what) + ": expected an object");
    return *value;
}

const Json& arrayOf(const Json* value, std::string_view what) {
    if (!value) return kEmptyArray;
    if (!value->is_array()) throw SkeletonError(std::string(what) + ": expected an array");
    return *value;
}

}  // namespace engine
