#pragma once

#include <stdexcept>
#include <string>

namespace hushvale {

// Raised by DataReader when a read would run past its limit or meets an invalid count.
class DataReadError final : public std::runtime_error {
public:
    explicit DataReadError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace hushvale
