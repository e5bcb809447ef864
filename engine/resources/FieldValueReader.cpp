/*
 * Checks one JSON value against the kind of a field and converts it to a FieldScalar, or writes a
 * short reason into `problem` and returns nullopt. Read picks the reader by field.kind() and does
 * not look at isList, so a list has to be passed item by item. Nothing is kept between calls, and
 * `problem` is left untouched on success.
 */
#include "engine/resources/FieldValueReader.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/JsonInt.h"
#include "engine/resources/FieldBinding.h"
#include "engine/resources/ResourcePath.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using Result = std::optional<FieldScalar>;

constexpr int kHexDigitsRgb = 6;
constexpr int kHexDigitsRgba = 8;
constexpr float kChannelMax = 255.0f;

Result Fail(std::string& problem, std::string what) {
    problem = std::move(what);
    return std::nullopt;
}

// A wrong type and a number FitsFloat refuses both come back as nullopt; ReadFloat tells them
// apart afterwards for its message.
std::optional<float> FiniteNumber(const Json& value) {
    return FitsFloat(value) ? std::optional<float>(value.get<float>()) : std::nullopt;
}

// Exactly `count` finite numbers.
bool ReadNumbers(const Json& value, size_t count, float* out) {
    // The size has to match exactly, which lets ReadColor try 4 and then 3 on the same array.
    if (!value.is_array() || value.size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        const std::optional<float> number = FiniteNumber(value[i]);
        if (!number) return false;
        // Written as it goes, so a bad later item leaves the earlier ones in `out`; use the array
        // only after a true result.
        out[i] = *number;
    }
    return true;
}

Result ReadInt(const Json& value, std::string& problem) {
    // nlohmann counts signed and unsigned integers here, while 3.0 is a float and ends at
    // "expected a whole number". Read as int64, 18446744073709551615 would become -1 and pass a
    // signed check, hence the separate unsigned branch.
    if (value.is_number_integer()) {
        // Unsigned JSON numbers above the int range come as uint64; compare in int64 space safely.
        const bool fits =
            value.is_number_unsigned()
                ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
                : value.get<int64_t>() >= std::numeric_limits<int>::min() &&
                      value.get<int64_t>() <= std::numeric_limits<int>::max();
        if (fits) return static_cast<int>(value.get<int64_t>());
        return Fail(problem, "the number is out of range");
    }
    return Fail(problem, value.is_number() ? "expected a whole number" : "expected a number");
}

Result ReadFloat(const Json& value, std::string& problem) {
    if (auto number = FiniteNumber(value)) return *number;
    return Fail(problem, value.is_number() ? "the number is out of range" : "expected a number");
}

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// Takes 6 or 8 digits in either case. "#FF8000" has 6, so three channels are read: 255/255 = 1,
// 128/255 = about 0.502, and 0; alpha keeps its initial 1.
std::optional<Color> ParseHexColor(const std::string& text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    const size_t digits = text.size() - 1;
    if (digits != kHexDigitsRgb && digits != kHexDigitsRgba) return std::nullopt;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (size_t channel = 0; channel < digits / 2; ++channel) {
        // The offset of 1 steps over the '#': channel 1 takes text[3] and text[4].
        const auto high = HexDigit(text[1 + channel * 2]);
        const auto low = HexDigit(text[2 + channel * 2]);
        if (!high || !low) return std::nullopt;
        channels[channel] = static_cast<float>(*high * 16 + *low) / kChannelMax;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

Result ReadColor(const Json& value, std::string& problem) {
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // At most one of the two calls gets past the size check, so a four-item array that fails
    // midway cannot leak its numbers into a three-item color, whose alpha stays 1. Array numbers
    // are used as they stand; only hex pairs are divided by 255.
    if (ReadNumbers(value, 4, channels) || ReadNumbers(value, 3, channels)) {
        return Color(channels[0], channels[1], channels[2], channels[3]);
    }
    if (value.is_string()) {
        if (auto color = ParseHexColor(value.get<std::string>())) return *color;
    }
    return Fail(problem, "expected [r, g, b, a] or \"#RRGGBB(AA)\"");
}

// Accepts a member name, never its number. The result is the int alternative of FieldScalar, the
// same one an Int field yields, so only the field's kind tells them apart.
Result ReadEnum(const Json& value, const FieldBinding& field, std::string& problem) {
    if (value.is_string()) {
        if (auto number = field.enumTable().ValueOf(value.get<std::string>())) return *number;
    }
    return Fail(problem, "expected one of " + field.enumTable().NameList());
}

Result ReadSprite(const Json& value, std::string& problem) {
    if (value.is_null()) return SpriteRef{};
    // The order matters: operator[] on a const object requires the key to exist, so contains comes
    // before it. The size test also refuses an object with an extra key.
    const bool wellFormed = value.is_object() && value.size() == 2 && value.contains("atlas") &&
                            value.contains("sprite") && value["atlas"].is_string() &&
                            value["sprite"].is_string();
    if (!wellFormed) return Fail(problem, "expected {\"atlas\": \"…\", \"sprite\": \"…\"}");
    return SpriteRef{value["atlas"].get<std::string>(), value["sprite"].get<std::string>()};
}

Result ReadAssetPath(const Json& value, std::string& problem) {
    if (value.is_null()) return std::string();
    if (!value.is_string()) return Fail(problem, "expected a resource path");
    std::string path = value.get<std::string>();
    // An empty text passes like null does; this has to come before ResourcePath::Problem, which
    // refuses an empty path.
    if (path.empty()) return path;
    if (auto why = ResourcePath::Problem(path)) {
        return Fail(problem, "'" + ResourcePath::Printable(path) + "' is not a resource path: " + *why);
    }
    return path;
}

// `matches` must test for the same JSON type as T, because get<T> throws on a mismatch and runs
// only when `matches` is true.
template <class T>
Result Expect(bool matches, const Json& value, const char* expected, std::string& problem) {
    if (matches) return value.get<T>();
    return Fail(problem, expected);
}

}  // namespace

std::optional<Vector3> FieldValueReader::ReadVector3(const Json& value, std::string& problem) {
    float xyz[3];
    if (ReadNumbers(value, 3, xyz)) return Vector3(xyz[0], xyz[1], xyz[2]);
    problem = "expected [x, y, z]";
    return std::nullopt;
}

std::optional<FieldScalar> FieldValueReader::Read(const Json& value, const FieldBinding& field,
                                                  std::string& problem) {
    // There is no default label, so a compiler that warns about unhandled enumerators points here
    // when FieldKind grows.
    switch (field.kind()) {
        case FieldKind::Int:
            return ReadInt(value, problem);
        case FieldKind::Float:
            return ReadFloat(value, problem);
        case FieldKind::Bool:
            return Expect<bool>(value.is_boolean(), value, "expected true or false", problem);
        case FieldKind::String:
            return Expect<std::string>(value.is_string(), value, "expected a text", problem);
        case FieldKind::Vector2: {
            float xy[2];
            if (ReadNumbers(value, 2, xy)) return Vector2(xy[0], xy[1]);
            return Fail(problem, "expected [x, y]");
        }
        case FieldKind::Vector3: {
            if (auto vector = ReadVector3(value, problem)) return *vector;
            // ReadVector3 has already filled in `problem`.
            return std::nullopt;
        }
        case FieldKind::Color:
            return ReadColor(value, problem);
        case FieldKind::Enum:
            return ReadEnum(value, field, problem);
        case FieldKind::Sprite:
            return ReadSprite(value, problem);
        case FieldKind::Asset:
            return ReadAssetPath(value, problem);
        case FieldKind::Object:
        case FieldKind::Component:
            break;
    }
    return Fail(problem, "references are not data");
}

}  // namespace engine
