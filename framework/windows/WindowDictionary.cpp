/*
 * Keeps windows in a flat vector of id and handle pairs, so enumeration follows insertion order
 * and a lookup is a search through the entries. Find, Contains and Add share Locate, whose end
 * iterator means the id is absent. An entry can outlast its window: Contains is then still true
 * while Find returns null.
 */
#include "framework/windows/WindowDictionary.h"

#include "engine/core/FindByType.h"
#include "framework/windows/Qir_AWindow.h"

namespace framework {

std::vector<WindowDictionary::Entry>::const_iterator WindowDictionary::Locate(std::type_index id) const {
    return engine::FindByType(m_entries, id);
}

Qir_AWindow* WindowDictionary::Find(std::type_index id) const {
    const auto found = Locate(id);
    return found == m_entries.end() ? nullptr : found->second.Get();
}

bool WindowDictionary::Contains(std::type_index id) const {
    return Locate(id) != m_entries.end();
}

void WindowDictionary::Add(std::type_index id, Qir_AWindow& window) {
    const auto found = Locate(id);
    if (found == m_entries.end()) {
        m_entries.emplace_back(id, &window);
    } else {
        // Locate gives a const iterator, so the slot is reached by index to be written.
        m_entries[static_cast<size_t>(found - m_entries.begin())].second = &window;
    }
}

void WindowDictionary::Remove(std::type_index id) {
    std::erase_if(m_entries, [id](const Entry& e) { return e.first == id; });
}

std::vector<Qir_AWindow*> WindowDictionary::LiveWindows() const {
    std::vector<Qir_AWindow*> windows;
    for (const Entry& entry : m_entries) {
        if (Qir_AWindow* window = entry.second.Get()) windows.push_back(window);
    }
    return windows;
}

}  // namespace framework
