#include "engine/core/FileBytes.h"

#include <fstream>
#include <iterator>

namespace engine {

std::optional<std::string> ReadFileBytes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    if (!stream) return std::nullopt;
    const std::streamoff size = stream.tellg();
    std::string bytes;
    if (size > 0) {
        bytes.resize(static_cast<size_t>(size));
        stream.seekg(0);
        stream.read(bytes.data(), size);
        if (stream.gcount() != size) return std::nullopt;
    } else {
        // Not a regular file's size (a pipe, a special file): read what it gives.
        stream.clear();
        stream.seekg(0);
        bytes.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
        if (stream.bad()) return std::nullopt;
    }
    return bytes;
}

}  // namespace engine
