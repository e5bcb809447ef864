#pragma once

#include <string>
#include <vector>

namespace hushvale {
class ConfigController;
}

// Every name that the loaded configuration uses to point at something defined
// elsewhere: a prop key (with the level it needs, 0 for any), a sprite, a text key or
// a ghost look. A required name that was left empty is listed as "".
class ConfigReferences final {
public:
    enum class Kind { PropKey, PropSprite, Sprite, Text, GhostLook };

    struct Reference {
        Kind kind = Kind::Sprite;
        std::string name;
        int level = 0;
        std::string where;
    };

    static std::vector<Reference> Collect(const hushvale::ConfigController& config);
};
