#pragma once

#include <string>

namespace engine {

// A reference to an asset of type T by resource path ("Sounds/hit",
// "Props/1铁门1"), loaded when it is needed. Empty means none.
template <class T>
struct AssetRef {
    std::string path;

    bool IsEmpty() const { return path.empty(); }
    bool operator==(const AssetRef&) const = default;
};

}  // namespace engine
