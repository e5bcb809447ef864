/*
 * Reads typed values out of parsed Tiled JSON and reports bad ones as errors that name the file
 * and the field. Callers build a path with Member and Element as they descend and pass it to the
 * reads. Required readers go through Require, while optional ones ask Find first, so a fallback
 * replaces an absent member but not a malformed one. ReadProperties combines these readers to
 * decode custom properties.
 */
#include "engine/tilemap/TiledFields.h"

#include <cmath>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/tilemap/TiledMapError.h"

namespace engine {
namespace {

using nlohmann::json;

std::string Quoted(std::string_view text) {
    // Appending piecewise: g++ 12 warns falsely (-Wrestrict) about "\"" + std::string.
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
}

}  // namespace

TiledFields::TiledFields(std::string fileName) : m_fileName(std::move(fileName)) {}

// An empty `where` drops the middle part, as for errors about the whole file. Since this never
// returns, callers can end a branch with it and need no return value.
void TiledFields::Fail(std::string_view where, std::string_view problem) const {
    std::string message = m_fileName + ": ";
    if (!where.empty()) {
        message += std::string(where) + ": ";
    }
    throw TiledMapError(message + std::string(problem));
}

json TiledFields::Parse(std::string_view bytes) const {
    try {
        return json::parse(bytes);
    } catch (const json::exception& error) {
        // Not only parse_error: a number too large for a double throws out_of_range.
        Fail("", std::string("not valid JSON (") + error.what() + ")");
    }
}

std::string TiledFields::Member(std::string_view where, std::string_view key) {
    return where.empty() ? std::string(key) : std::string(where) + "." + std::string(key);
}

std::string TiledFields::Element(std::string_view where, std::size_t index, std::string_view name) {
    std::string path = std::string(where) + "[" + std::to_string(index) + "]";
    return name.empty() ? path : path + " " + Quoted(name);
}

void TiledFields::RequireObject(const json& value, std::string_view where) const {
    if (!value.is_object()) {
        Fail(where, std::string("expected a JSON object, found ") + value.type_name());
    }
}

// The reference points into the caller's JSON document, so it is valid only while that document
// lives unchanged.
const json& TiledFields::Require(const json& object, std::string_view key, std::string_view where) const {
    const json* value = Find(object, key);
    if (value == nullptr) {
        Fail(where, "missing field " + Quoted(key));
    }
    return *value;
}

// A member set to null is still found, so the optional readers reject it instead of using their
// fallback. A value that is not an object simply has no members here.
const json* TiledFields::Find(const json& object, std::string_view key) const {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

const json& TiledFields::RequireArray(const json& object, std::string_view key,
                                      std::string_view where) const {
    const json& value = Require(object, key, where);
    if (!value.is_array()) {
        Fail(Member(where, key), std::string("expected an array, found ") + value.type_name());
    }
    return value;
}

// Only numbers written as integers pass; 5.0 parses as a floating-point number and is refused.
// Both ends of the range are allowed.
std::int64_t TiledFields::Integer(const json& value, std::string_view where, std::int64_t min,
                                  std::int64_t max) const {
    if (!value.is_number_integer()) {
        Fail(where, std::string("expected an integer, found ") + value.type_name());
    }
    // Compared unsigned first: reading a value above INT64_MAX as signed would wrap it.
    const bool aboveSigned =
        value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(max);
    // With the full 64-bit range, 18446744073709551615 would read here as -1 and pass the signed
    // comparisons, which is why aboveSigned is tested as well.
    const auto number = value.get<std::int64_t>();
    if (aboveSigned || number < min || number > max) {
        Fail(where, value.dump() + " is outside " + std::to_string(min) + ".." + std::to_string(max));
    }
    return number;
}

std::int64_t TiledFields::Integer(const json& object, std::string_view key, std::string_view where,
                                  std::int64_t min, std::int64_t max) const {
    return Integer(Require(object, key, where), Member(where, key), min, max);
}

std::int64_t TiledFields::OptionalInteger(const json& object, std::string_view key, std::string_view where,
                                          std::int64_t min, std::int64_t max, std::int64_t fallback) const {
    const json* value = Find(object, key);
    return value == nullptr ? fallback : Integer(*value, Member(where, key), min, max);
}

// Integers are accepted too and converted, so 3 gives 3.0.
double TiledFields::Number(const json& object, std::string_view key, std::string_view where,
                           double limit) const {
    const json& value = Require(object, key, where);
    if (!value.is_number()) {
        Fail(Member(where, key), std::string("expected a number, found ") + value.type_name());
    }
    const double number = value.get<double>();
    // NaN compares false with everything, so the limit test alone would let it through.
    if (!std::isfinite(number) || std::abs(number) > limit) {
        Fail(Member(where, key), value.dump() + " is outside +-" + json(limit).dump());
    }
    return number;
}

double TiledFields::OptionalNumber(const json& object, std::string_view key, std::string_view where,
                                   double limit, double fallback) const {
    return Find(object, key) == nullptr ? fallback : Number(object, key, where, limit);
}

std::string TiledFields::Text(const json& object, std::string_view key, std::string_view where) const {
    const json& value = Require(object, key, where);
    if (!value.is_string()) {
        Fail(Member(where, key), std::string("expected text, found ") + value.type_name());
    }
    return value.get<std::string>();
}

std::string TiledFields::OptionalText(const json& object, std::string_view key,
                                      std::string_view where) const {
    return Find(object, key) == nullptr ? std::string() : Text(object, key, where);
}

bool TiledFields::OptionalFlag(const json& object, std::string_view key, std::string_view where,
                               bool fallback) const {
    const json* value = Find(object, key);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_boolean()) {
        Fail(Member(where, key), std::string("expected true or false, found ") + value->type_name());
    }
    return value->get<bool>();
}

// An object without the member gives an empty set, while a member that is not an array, or an
// entry without a name or value, throws.
Properties TiledFields::ReadProperties(const json& object, std::string_view where) const {
    Properties properties;
    if (Find(object, "properties") == nullptr) {
        return properties;
    }
    const json& list = RequireArray(object, "properties", where);
    const std::string listWhere = Member(where, "properties");
    for (std::size_t index = 0; index < list.size(); ++index) {
        const json& property = list[index];
        const std::string propertyWhere = Element(listWhere, index);
        RequireObject(property, propertyWhere);
        // The name has to be read under the index-only path because it is not known yet; later
        // errors can then say properties[0] "speed" instead of just properties[0].
        std::string name = Text(property, "name", propertyWhere);
        const std::string namedWhere = Element(listWhere, index, name);
        properties.Set(std::move(name), ReadPropertyValue(property, namedWhere));
    }
    return properties;
}

PropertyValue TiledFields::ReadPropertyValue(const json& property, std::string_view where) const {
    // Tiled leaves "type" out of string properties in older files.
    const std::string type = Find(property, "type") == nullptr ? "string" : Text(property, "type", where);
    const json& value = Require(property, "value", where);
    const std::string valueWhere = Member(where, "value");
    if (type == "string" || type == "color" || type == "file") {
        return Text(property, "value", where);
    }
    if (type == "int" || type == "object") {
        // The limits span the whole result type, so an integer is refused only when it does not
        // fit into signed 64 bits.
        return Integer(value, valueWhere, std::numeric_limits<std::int64_t>::min(),
                       std::numeric_limits<std::int64_t>::max());
    }
    if (type == "float") {
        // The type test comes first because converting text to a double would throw a JSON
        // exception, not a TiledMapError.
        if (!value.is_number() || !std::isfinite(value.get<double>())) {
            Fail(valueWhere, "expected a finite number, found " + value.dump());
        }
        return value.get<double>();
    }
    if (type == "bool") {
        // Require has already shown that the value is present, so the fallback is never used;
        // OptionalFlag is called for its check that the value is a boolean.
        return OptionalFlag(property, "value", where, false);
    }
    Fail(Member(where, "type"), "property type " + Quoted(type) + " is not supported");
}

}  // namespace engine
