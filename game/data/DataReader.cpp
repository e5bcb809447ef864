/*
 * Decodes little-endian integers and length-prefixed strings from a byte span that the reader does
 * not own. One position moves forward through the bytes, and every read is checked against the
 * current limit first. ReadHeader runs first and leaves the position at the start of the body,
 * from where the tag, value and struct reads carry on. Failed reads raise DataReadError, which the
 * Try variants turn into an empty optional for the header check.
 */
#include "game/data/DataReader.h"

#include "engine/core/Log.h"
#include "game/data/DataReadError.h"
#include "game/data/LanguageTableFormat.h"
#include "game/data/Md5Hex.h"

namespace hushvale {
namespace {

// Logs the reason and passes the state through, so each failed check can log and return in one
// statement.
FileState Reject(FileState state, std::string_view reason) {
    engine::Log::Warning(std::string("table header: ") + std::string(reason));
    return state;
}

}  // namespace

DataReader::DataReader(std::span<const std::byte> bytes) : m_bytes(bytes), m_limit(bytes.size()) {}

FileState DataReader::ReadHeader(std::string_view expectBuildID) {
    // An empty optional compares unequal to a value, so a tag that cannot be read ends here too,
    // as does a missing version below.
    if (TryReadString() != table_format::kTag) {
        return Reject(FileState::InvalidTag, "the file does not start with the tag \"TT\"");
    }
    const std::optional<int32_t> version = TryReadInt32();
    if (version != table_format::kVersion) {
        return Reject(FileState::InvalidVersion, version ? "version " + std::to_string(*version) +
                                                               ", this build reads version " +
                                                               std::to_string(table_format::kVersion)
                                                         : std::string("the version is missing"));
    }
    const std::optional<std::string> buildId = TryReadString();
    if (!buildId) {
        return Reject(FileState::InvalidType, "the build identifier is missing");
    }
    if (!expectBuildID.empty() && *buildId != expectBuildID) {
        return Reject(FileState::InvalidType,
                      "the file was made for another build (build identifier differs)");
    }
    const std::optional<std::string> checksum = TryReadString();
    if (!checksum) {
        return Reject(FileState::InvalidData, "the checksum is missing");
    }
    // The position now stands just past the checksum string, so the subspan is exactly the body.
    // Reading any more before this line would change what is hashed.
    if (*checksum != Md5Hex(m_bytes.subspan(m_position))) {
        return Reject(FileState::InvalidData, "the checksum does not match the contents");
    }
    return FileState::OK;
}

int32_t DataReader::ReadTag() {
    constexpr std::size_t kTagSize = 4;
    // Running out of bytes is the normal end of a block here, so it gives -1 instead of raising. A
    // stored tag of -1 looks the same to the caller.
    return Remaining() < kTagSize ? -1 : ReadInt32();
}

int32_t DataReader::ReadInt32() {
    constexpr std::size_t kSize = 4;
    // Checked before the position moves, so a failed read leaves the reader where it was.
    if (Remaining() < kSize) {
        throw DataReadError("an int32 runs past the end of its block at byte " + std::to_string(m_position));
    }
    uint32_t value = 0;
    for (std::size_t i = 0; i < kSize; ++i) {
        // Lowest byte first, whatever the machine's own byte order: 2C 01 00 00 gives 44 + 256 =
        // 300.
        value |= static_cast<uint32_t>(m_bytes[m_position + i]) << (8 * i);
    }
    m_position += kSize;
    return static_cast<int32_t>(value);
}

std::span<const std::byte> DataReader::ReadBytes() {
    const std::size_t count = ReadCount("string");
    // A view, not a copy: it is valid only while the buffer given to the constructor lives.
    const std::span<const std::byte> bytes = m_bytes.subspan(m_position, count);
    m_position += count;
    return bytes;
}

std::string DataReader::ReadString() {
    const std::span<const std::byte> bytes = ReadBytes();
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::size_t DataReader::ReadCount(std::string_view what) {
    // Taken before ReadInt32 moves on, so the messages name the byte where the length itself
    // starts.
    const std::size_t at = m_position;
    const int32_t count = ReadInt32();
    // Must come before the cast below, which would turn -1 into a huge unsigned count.
    if (count < 0) {
        throw DataReadError(std::string(what) + " with a negative length at byte " + std::to_string(at));
    }
    if (static_cast<std::size_t>(count) > Remaining()) {
        throw DataReadError(std::string(what) + " of " + std::to_string(count) + " bytes at byte " +
                            std::to_string(at) + " runs past the end of its block");
    }
    return static_cast<std::size_t>(count);
}

std::optional<std::string> DataReader::TryReadString() {
    try {
        return ReadString();
    } catch (const DataReadError&) {
        return std::nullopt;
    }
}

std::optional<int32_t> DataReader::TryReadInt32() {
    try {
        return ReadInt32();
    } catch (const DataReadError&) {
        return std::nullopt;
    }
}

}  // namespace hushvale
