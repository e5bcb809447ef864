/*
 * Searches members in table order, so the first of two equal names wins; matching is
 * case-sensitive, and an unknown name gives nullopt.
 */
#include "engine/resources/EnumTable.h"

namespace engine {

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    for (const auto& [member, value] : m_members) {
        if (member == name) return value;
    }
    return std::nullopt;
}

std::string EnumTable::NameList() const {
    std::string list;
    for (const auto& [member, value] : m_members) {
        if (!list.empty()) list += ", ";
        list += member;
    }
    return list;
}

}  // namespace engine
