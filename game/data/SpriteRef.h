#pragma once

#include <string>

namespace hushvale {

// A picture named in the configuration by its asset name ("1铁门1"); the name is
// also the prop's key, so it is kept exactly as authored. Resolved to a sprite by
// the atlases when something draws it.
struct SpriteRef {
    std::string name;

    bool IsEmpty() const { return name.empty(); }
    bool operator==(const SpriteRef&) const = default;
};

}  // namespace hushvale
