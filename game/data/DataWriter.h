#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace hushvale {

// Writes the records that DataReader reads, into memory.
class DataWriter final {
public:
    void WriteInt32(int32_t value);
    void WriteString(std::string_view text);

    // Writes the tag, then the handler's output prefixed by its byte count.
    template <typename Handler>
    void WriteStruct(int32_t tag, Handler&& handler) {
        WriteInt32(tag);
        const std::size_t countAt = m_bytes.size();
        WriteInt32(0);
        handler(*this);
        PatchInt32(countAt, CheckedCount(m_bytes.size() - countAt - sizeof(int32_t)));
    }

    const std::vector<std::byte>& Bytes() const { return m_bytes; }

    // A whole table file: the header for this build, with the checksum of the body, then the body.
    static std::vector<std::byte> WithHeader(std::span<const std::byte> body, std::string_view buildId);

private:
    void PatchInt32(std::size_t offset, int32_t value);
    // Lengths are stored as int32; larger blocks cannot be written.
    static int32_t CheckedCount(std::size_t count);

    std::vector<std::byte> m_bytes;
};

}  // namespace hushvale
