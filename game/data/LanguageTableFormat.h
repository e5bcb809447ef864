#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The binary layout shared by the table reader and writer. All integers are 32-bit
// little-endian; a string is an int32 byte count followed by that many UTF-8 bytes.
//
//   "TT" | version | build id | checksum | records...
//
// The checksum is the MD5 (lower-case hex) of every byte after the checksum string.
// A record is an int32 tag followed by its value; a tag is kind * 65536 + field number.
namespace hushvale::table_format {

inline constexpr std::string_view kTag = "TT";
inline constexpr int32_t kVersion = 4;
// Hex digits of the build identifier and of the checksum.
inline constexpr std::size_t kDigestLength = 32;

enum class FieldKind : int32_t {
    String = 6,
    TableList = 10,  // a row of a top-level list; its value is a length-prefixed struct
};

inline constexpr int32_t kFieldsPerKind = 65536;

constexpr int32_t MakeTag(FieldKind kind, int32_t field) {
    return static_cast<int32_t>(kind) * kFieldsPerKind + field;
}

// Field 0 of the body is the list of language rows.
inline constexpr int32_t kLanguageRowTag = MakeTag(FieldKind::TableList, 0);
// A row holds the key and thirteen texts.
inline constexpr int32_t kRowFieldCount = 14;

// The identifier that a table must carry to be read by this build. One value, set in
// CMake (HV_LANGUAGE_TABLE_BUILD_ID), shared by the table tool and the game.
std::string_view BuildId();

}  // namespace hushvale::table_format
