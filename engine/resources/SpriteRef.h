#pragma once

#include <string>

namespace engine {

// A sprite named by its atlas and its name in that atlas; the renderer finds the
// picture when it draws. Empty means no sprite.
struct SpriteRef {
    std::string atlas;
    std::string sprite;

    bool IsEmpty() const { return sprite.empty(); }
    bool operator==(const SpriteRef&) const = default;
};

}  // namespace engine
