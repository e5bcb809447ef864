#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string_view>

namespace engine {

// A log of lines that never grows past its bound: once the file would pass maxBytes it
// becomes "<path>.1" (replacing the older one) and a fresh file starts, so at most twice
// the bound is ever on disk. Each line is flushed as it is written. Any thread.
class RotatingLineFile final {
public:
    static constexpr std::uintmax_t kDefaultMaxBytes = 1024 * 1024;

    explicit RotatingLineFile(std::filesystem::path path, std::uintmax_t maxBytes = kDefaultMaxBytes);

    // False, with a warning the first time, when the line could not be written.
    bool Append(std::string_view line);
    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path RotatedPath() const;

private:
    bool OpenForAppend();
    void Rotate();

    std::mutex m_lock;
    std::filesystem::path m_path;
    std::uintmax_t m_maxBytes;
    std::uintmax_t m_size = 0;
    std::ofstream m_out;
    bool m_warned = false;
};

}  // namespace engine
