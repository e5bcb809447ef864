#pragma once

#include <stdexcept>
#include <string>

namespace atlas {

// Everything that stops an atlas from being built. The message names the file or
// sprite at fault, so the build log says what to fix.
class AtlasError final : public std::runtime_error {
public:
    explicit AtlasError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace atlas
