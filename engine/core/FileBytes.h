#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The whole file in one read; nullopt when it cannot be opened or read to its end.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& file);

}  // namespace engine
