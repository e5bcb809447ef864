#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Tiled's "color", "file" and "string" properties are text; "int" and "object" are integers.
using PropertyValue = std::variant<bool, std::int64_t, double, std::string>;

// Custom properties of a map, layer, tile or object, by name.
class Properties final {
public:
    void Set(std::string name, PropertyValue value);

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    // Null when absent.
    const PropertyValue* Find(std::string_view name) const;

    // Each answers nothing when the property is absent or of another type; a float
    // property also accepts an integer value.
    std::optional<std::string> GetString(std::string_view name) const;
    std::optional<std::int64_t> GetInt(std::string_view name) const;
    std::optional<double> GetFloat(std::string_view name) const;
    std::optional<bool> GetBool(std::string_view name) const;

private:
    std::map<std::string, PropertyValue, std::less<>> m_values;
};

}  // namespace engine
