#pragma once

#include <map>

#include "engine/audio/AudioFileSource.h"

namespace engine {

// Clip files held in memory, for tests and the headless simulator.
class MemoryAudioFileSource final : public AudioFileSource {
public:
    // Replaces a file of the same path.
    void Add(std::string path, std::vector<uint8_t> bytes);

    std::vector<std::string> ListFiles(std::string_view folder) const override;
    std::optional<std::vector<uint8_t>> ReadFile(std::string_view path) const override;

private:
    std::map<std::string, std::vector<uint8_t>, std::less<>> m_files;  // sorted by path
};

}  // namespace engine
