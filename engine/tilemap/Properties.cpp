/*
 * Stores named variant values and reads them back by type, with Find as the single lookup behind
 * the typed getters. To their callers, a missing name and a value of the wrong type look the same.
 */
#include "engine/tilemap/Properties.h"

#include <utility>

namespace engine {
namespace {

template <typename T>
std::optional<T> GetAs(const PropertyValue* value) {
    if (value == nullptr || !std::holds_alternative<T>(*value)) {
        return std::nullopt;
    }
    return std::get<T>(*value);
}

}  // namespace

void Properties::Set(std::string name, PropertyValue value) {
    // Setting a name again replaces its value, and with it possibly its type.
    m_values.insert_or_assign(std::move(name), std::move(value));
}

const PropertyValue* Properties::Find(std::string_view name) const {
    const auto found = m_values.find(name);
    return found == m_values.end() ? nullptr : &found->second;
}

std::optional<std::string> Properties::GetString(std::string_view name) const {
    return GetAs<std::string>(Find(name));
}

std::optional<std::int64_t> Properties::GetInt(std::string_view name) const {
    return GetAs<std::int64_t>(Find(name));
}

std::optional<double> Properties::GetFloat(std::string_view name) const {
    // Integers are tried first, so a stored 3 reads as 3.0, while a stored bool or text still
    // answers nothing.
    if (const auto whole = GetInt(name)) {
        return static_cast<double>(*whole);
    }
    return GetAs<double>(Find(name));
}

std::optional<bool> Properties::GetBool(std::string_view name) const {
    return GetAs<bool>(Find(name));
}

}  // namespace engine
