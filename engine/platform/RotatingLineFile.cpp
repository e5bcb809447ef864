/*
 * Appends lines to a file under one lock, counting the bytes itself so that no write has to ask
 * the disk for the size. The file is opened by the first Append, not by the constructor.
 * OpenForAppend and Rotate expect the caller to hold m_lock and must not take it again, since the
 * mutex is not recursive.
 */
#include "engine/platform/RotatingLineFile.h"

#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

RotatingLineFile::RotatingLineFile(std::filesystem::path path, std::uintmax_t maxBytes)
    : m_path(std::move(path)), m_maxBytes(maxBytes) {}

std::filesystem::path RotatingLineFile::RotatedPath() const {
    std::filesystem::path rotated = m_path;
    rotated += ".1";
    return rotated;
}

bool RotatingLineFile::Append(std::string_view line) {
    std::lock_guard lock(m_lock);
    if (!m_out.is_open() && !OpenForAppend()) return false;
    const std::uintmax_t bytes = line.size() + 1;
    // With a bound of 100 and 95 bytes written, a 5-byte line needs 6 with its newline, and 101
    // rotates. An empty file takes a line of any length, as rotating would gain nothing.
    if (m_size > 0 && m_size + bytes > m_maxBytes) {
        Rotate();
        if (!m_out.is_open()) return false;
    }
    m_out << line << '\n';
    m_out.flush();
    if (!m_out) {
        if (!m_warned) Log::Warning("cannot write to " + m_path.string());
        m_warned = true;
        return false;
    }
    m_size += bytes;
    return true;
}

bool RotatingLineFile::OpenForAppend() {
    std::error_code error;
    if (m_path.has_parent_path()) std::filesystem::create_directories(m_path.parent_path(), error);
    m_out.open(m_path, std::ios::binary | std::ios::app);
    if (!m_out.is_open()) {
        if (!m_warned) Log::Warning("cannot open " + m_path.string() + " for writing");
        m_warned = true;
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(m_path, error);
    // Counting what an earlier run left keeps the bound across restarts.
    m_size = error ? 0 : size;
    return true;
}

void RotatingLineFile::Rotate() {
    // Closed before the rename, so that later lines go to the new file and not to the moved one.
    m_out.close();
    std::error_code error;
    std::filesystem::rename(m_path, RotatedPath(), error);
    if (error) Log::Warning("cannot rotate " + m_path.string() + ": " + error.message());
    OpenForAppend();
    // A file that could not be moved aside is started over rather than left to grow.
    if (error && m_out.is_open()) {
        m_out.close();
        m_out.open(m_path, std::ios::binary | std::ios::trunc);
        m_size = 0;
    }
}

}  // namespace engine
