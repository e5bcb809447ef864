/*
 * Keeps the textures in a list ordered by recent use, beside an index from key to list node.
 * Splicing a node or removing another leaves its iterator valid, so the index holds while entries
 * move.
 */
#include "engine/render/TextCache.h"

namespace engine {
namespace {

size_t PixelsOf(const TextRun& run) {
    return static_cast<size_t>(run.width) * static_cast<size_t>(run.height);
}

}  // namespace

TextCache::~TextCache() {
    for (const Entry& entry : m_entries) m_renderer.DestroyTexture(entry.run.texture);
}

const TextRun* TextCache::Find(const std::string& key) {
    const auto found = m_index.find(key);
    if (found == m_index.end())
        return nullptr;
    m_entries.splice(m_entries.begin(), m_entries, found->second);
    return &found->second->run;
}

void TextCache::Insert(const std::string& key, const TextRun& run) {
    if (const auto old = m_index.find(key); old != m_index.end())
        Evict(old->second);
    m_entries.push_front({key, run});
    m_index.emplace(key, m_entries.begin());
    m_pixels += PixelsOf(run);
    EvictOverBudget();
}

// With a budget of 100, runs of 60 and then 70 pixels total 130, so the older goes.
void TextCache::EvictOverBudget() {
    while (m_pixels > m_budgetPixels && m_entries.size() > 1) Evict(std::prev(m_entries.end()));
}

void TextCache::Evict(EntryList::iterator entry) {
    m_renderer.DestroyTexture(entry->run.texture);
    m_pixels -= PixelsOf(entry->run);
    // Comes before the list erase, which frees the key.
    m_index.erase(entry->key);
    m_entries.erase(entry);
}

}  // namespace engine
