#pragma once

namespace hushvale {

// What the header check of a table file found.
enum class FileState {
    OK = 0,
    InvalidTag = 1,
    InvalidVersion = 2,
    InvalidType = 3,  // build identifier of another build
    InvalidData = 4,  // checksum mismatch, or a body that does not parse
};

}  // namespace hushvale
