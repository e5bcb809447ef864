/*
 * Stores pairs in a vector and searches it from the front, which keeps insertion order at the cost
 * of linear lookups. Reads go through Find.
 */
#include "framework/core/KeyedData.h"

#include <algorithm>

namespace framework {

// The pointer leads into the vector, so a later Set or Remove may invalidate it.
const std::any* KeyedData::Find(std::string_view key) const {
    if (key.empty() || !m_pairs) return nullptr;
    for (const Pair& pair : *m_pairs) {
        if (pair.first == key) return &pair.second;
    }
    return nullptr;
}

std::any KeyedData::Get(std::string_view key) const {
    const std::any* value = Find(key);
    return value ? *value : std::any{};
}

void KeyedData::Set(std::string_view key, std::any value) {
    if (key.empty()) return;
    if (!m_pairs) m_pairs = std::make_unique<std::vector<Pair>>();
    // An existing key keeps its place and only its value changes, so keys stay unique.
    for (Pair& pair : *m_pairs) {
        if (pair.first == key) {
            pair.second = std::move(value);
            return;
        }
    }
    m_pairs->emplace_back(std::string(key), std::move(value));
}

void KeyedData::Remove(std::string_view key) {
    if (key.empty() || !m_pairs) return;
    // The vector stays even when its last pair goes, so HasMap still answers true.
    std::erase_if(*m_pairs, [key](const Pair& pair) { return pair.first == key; });
}

const std::vector<KeyedData::Pair>& KeyedData::Pairs() const {
    static const std::vector<Pair> kNone;
    return m_pairs ? *m_pairs : kNone;
}

}  // namespace framework
