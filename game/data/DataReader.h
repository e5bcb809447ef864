#pragma once

#include "game/data/FileState.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace hushvale {

// Reads a table file from memory. Every read stays inside the current limit: the end of
// the file, or the end of the struct being read. A read that would cross it raises
// DataReadError instead of touching the bytes beyond.
class DataReader final {
public:
    explicit DataReader(std::span<const std::byte> bytes);

    // Checks tag, version, build identifier (skipped when expectBuildID is empty) and
    // the checksum of everything after the header. Never raises.
    FileState ReadHeader(std::string_view expectBuildID);

    // The next int32, or -1 when fewer than 4 bytes remain before the limit.
    int32_t ReadTag();
    int32_t ReadInt32();
    // An int32 byte count N, then N bytes; the span points into the file.
    std::span<const std::byte> ReadBytes();
    std::string ReadString();

    // Reads an int32 byte count S and lets the handler read within the next S bytes;
    // afterwards the reader stands just past them, whatever the handler left unread.
    template <typename Handler>
    void ReadStruct(Handler&& handler) {
        // The count is read first: it moves the position the struct starts from.
        const std::size_t count = ReadCount("struct");
        const std::size_t end = m_position + count;
        const std::size_t outerLimit = m_limit;
        m_limit = end;
        handler(*this);
        m_position = end;
        m_limit = outerLimit;
    }

private:
    std::size_t Remaining() const { return m_limit - m_position; }
    // Reads a length and checks that it is not negative and fits before the limit.
    std::size_t ReadCount(std::string_view what);
    std::optional<std::string> TryReadString();
    std::optional<int32_t> TryReadInt32();

    std::span<const std::byte> m_bytes;
    std::size_t m_position = 0;
    std::size_t m_limit = 0;
};

}  // namespace hushvale
