/*
 * Keeps whole files in a map keyed by full path; folders exist only as the text before a path's
 * last slash.
 */
#include "engine/audio/MemoryAudioFileSource.h"

namespace engine {

void MemoryAudioFileSource::Add(std::string path, std::vector<uint8_t> bytes) {
    m_files.insert_or_assign(std::move(path), std::move(bytes));
}

std::vector<std::string> MemoryAudioFileSource::ListFiles(std::string_view folder) const {
    std::vector<std::string> names;
    for (const auto& [path, bytes] : m_files) {
        const size_t slash = path.rfind('/');
        // "music/a.ogg" has the parent "music" and is listed as "a.ogg". A path without a slash
        // belongs to the empty folder, and "music/old/b.ogg" is not listed under "music".
        const std::string_view parent =
            slash == std::string::npos ? std::string_view() : std::string_view(path).substr(0, slash);
        if (parent == folder)
            names.push_back(path.substr(slash == std::string::npos ? 0 : slash + 1));
    }
    return names;
}

std::optional<std::vector<uint8_t>> MemoryAudioFileSource::ReadFile(std::string_view path) const {
    auto it = m_files.find(path);
    if (it == m_files.end())
        return std::nullopt;
    return it->second;
}

}  // namespace engine
