#pragma once

#include <cstddef>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"

namespace framework {

class Qir_AWindow;

// Windows by window id, enumerated in the order they were added, so ties between
// windows are always broken the same way.
class WindowDictionary final {
public:
    using Entry = std::pair<std::type_index, engine::Handle<Qir_AWindow>>;

    // Null when absent or destroyed.
    Qir_AWindow* Find(std::type_index id) const;
    bool Contains(std::type_index id) const;
    // Replaces an entry of the same id in its place.
    void Add(std::type_index id, Qir_AWindow& window);
    void Remove(std::type_index id);
    void Clear() { m_entries.clear(); }

    bool empty() const { return m_entries.empty(); }
    size_t size() const { return m_entries.size(); }
    // Entries may hold destroyed windows (their handles read null).
    const std::vector<Entry>& entries() const { return m_entries; }
    // The windows that still exist, in order.
    std::vector<Qir_AWindow*> LiveWindows() const;

private:
    std::vector<Entry>::const_iterator Locate(std::type_index id) const;

    std::vector<Entry> m_entries;
};

}  // namespace framework
