#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// One member of an enumeration by name, for the tables fields register with.
template <class E>
struct EnumMember {
    std::string_view name;
    E value;
};

// The member names of one enumeration, as the code that registers a field gives them.
class EnumTable final {
public:
    EnumTable() = default;
    explicit EnumTable(std::vector<std::pair<std::string, int>> members) : m_members(std::move(members)) {}

    // Any range of entries with `name` and `value` (the game's EnumEntry<E> tables fit).
    template <class Entries>
    static EnumTable From(const Entries& entries) {
        std::vector<std::pair<std::string, int>> members;
        for (const auto& entry : entries)
            members.emplace_back(std::string(entry.name), static_cast<int>(entry.value));
        return EnumTable(std::move(members));
    }

    std::optional<int> ValueOf(std::string_view name) const;
    // "A, B, C", for messages.
    std::string NameList() const;
    bool empty() const { return m_members.empty(); }

private:
    std::vector<std::pair<std::string, int>> m_members;
};

}  // namespace engine
