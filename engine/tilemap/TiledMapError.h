#pragma once

#include <stdexcept>

namespace engine {

// Thrown inside the Tiled reader with a message naming the file and the field; the loader
// catches it and hands the message to its caller, so it never leaves the loader.
class TiledMapError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
