/*
 * Builds table data in a growing byte buffer, in the layout DataReader decodes. Callers write the
 * body first, then pass its bytes to WithHeader, which puts the header and checksum in front.
 */
#include "game/data/DataWriter.h"

#include "game/data/LanguageTableFormat.h"
#include "game/data/Md5Hex.h"

#include <limits>
#include <stdexcept>

namespace hushvale {

void DataWriter::WriteInt32(int32_t value) {
    m_bytes.resize(m_bytes.size() + sizeof(int32_t));
    PatchInt32(m_bytes.size() - sizeof(int32_t), value);
}

void DataWriter::WriteString(std::string_view text) {
    // The length is checked before anything is appended, so an oversized text throws and leaves
    // the buffer unchanged. An empty text is four zero bytes.
    WriteInt32(CheckedCount(text.size()));
    const auto* bytes = reinterpret_cast<const std::byte*>(text.data());
    m_bytes.insert(m_bytes.end(), bytes, bytes + text.size());
}

std::vector<std::byte> DataWriter::WithHeader(std::span<const std::byte> body, std::string_view buildId) {
    DataWriter header;
    // These four fields must keep the order in which DataReader::ReadHeader reads them.
    header.WriteString(table_format::kTag);
    header.WriteInt32(table_format::kVersion);
    header.WriteString(buildId);
    header.WriteString(Md5Hex(body));
    std::vector<std::byte> file = std::move(header.m_bytes);
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

void DataWriter::PatchInt32(std::size_t offset, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (std::size_t i = 0; i < sizeof(int32_t); ++i) {
        // Lowest byte first: 300 becomes 2C 01 00 00. The four bytes at offset must already exist.
        m_bytes[offset + i] = static_cast<std::byte>((bits >> (8 * i)) & 0xff);
    }
}

int32_t DataWriter::CheckedCount(std::size_t count) {
    if (count > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
        throw std::length_error("a table block is larger than an int32 length can describe");
    }
    return static_cast<int32_t>(count);
}

}  // namespace hushvale
