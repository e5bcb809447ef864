#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

#include "engine/render/TextRasterizer.h"

namespace engine {

// Rendered text runs by key. Once their pixels exceed the budget the least recently used
// runs are evicted and their textures destroyed; the newest run always stays, so even one
// larger than the budget is usable until the next insertion.
class TextCache final {
public:
    TextCache(Renderer& renderer, size_t budgetPixels) : m_renderer(renderer), m_budgetPixels(budgetPixels) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Null when absent; a hit counts as a use.
    const TextRun* Find(const std::string& key);
    void Insert(const std::string& key, const TextRun& run);
    size_t size() const { return m_entries.size(); }

private:
    struct Entry {
        std::string key;
        TextRun run;
    };
    using EntryList = std::list<Entry>;  // most recently used first

    void EvictOverBudget();
    void Evict(EntryList::iterator entry);

    Renderer& m_renderer;
    size_t m_budgetPixels;
    size_t m_pixels = 0;
    EntryList m_entries;
    std::unordered_map<std::string, EntryList::iterator> m_index;
};

}  // namespace engine
