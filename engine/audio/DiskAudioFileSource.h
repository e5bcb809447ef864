#pragma once

#include <filesystem>

#include "engine/audio/AudioFileSource.h"

namespace engine {

// Clip files under a resource root on disk.
class DiskAudioFileSource final : public AudioFileSource {
public:
    explicit DiskAudioFileSource(std::filesystem::path root) : m_root(std::move(root)) {}

    // <directory of the executable>/../assets/Resources
    static std::filesystem::path DefaultRoot();

    std::vector<std::string> ListFiles(std::string_view folder) const override;
    std::optional<std::vector<uint8_t>> ReadFile(std::string_view path) const override;

private:
    std::filesystem::path m_root;
};

}  // namespace engine
