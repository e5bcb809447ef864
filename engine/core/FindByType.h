#pragma once

#include <algorithm>
#include <iterator>
#include <typeindex>

namespace engine {

// The first of `entries` (pairs keyed by type) whose key is `type`, or the end. The names'
// addresses are compared first: one binary holds one type_info per type, whereas comparing two
// type_indexes compares their names as strings, once per entry passed. Only a miss, or a type
// seen twice across shared libraries, takes the full comparison.
template <class Entries>
auto FindByType(Entries& entries, std::type_index type) {
    const auto sameName = std::find_if(std::begin(entries), std::end(entries),
                                       [type](const auto& entry) { return entry.first.name() == type.name(); });
    if (sameName != std::end(entries)) return sameName;
    return std::find_if(std::begin(entries), std::end(entries),
                        [type](const auto& entry) { return entry.first == type; });
}

}  // namespace engine
