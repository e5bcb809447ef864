#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where clip files come from, by resource path with its extension ("Sounds/choose.wav").
// Callers pass only paths confined to the resource root.
class AudioFileSource {
public:
    virtual ~AudioFileSource() = default;

    // Names of the files directly in `folder`, sorted; none for a missing folder.
    virtual std::vector<std::string> ListFiles(std::string_view folder) const = 0;
    // None when the file is missing or unreadable.
    virtual std::optional<std::vector<uint8_t>> ReadFile(std::string_view path) const = 0;
};

}  // namespace engine
