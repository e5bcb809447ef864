#pragma once

#include <memory>

namespace framework {

// Something that can copy itself, as the T it is kept as.
template <class T>
class IClone {
public:
    virtual ~IClone() = default;
    virtual std::unique_ptr<T> Clone() const = 0;
};

}  // namespace framework
