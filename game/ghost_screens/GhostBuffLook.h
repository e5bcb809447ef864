#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "game/ghosts/GhostBufferObj.h"

namespace hushvale {

// How a piece of ghost equipment reads on screen: its picture of its level and its texts,
// from the buff table.
class GhostBuffLook final {
public:
    GhostBuffLook() = delete;

    // The picture of the piece's level; null when the table has no row or no such level.
    static engine::SpritePtr Sprite(const GhostBufferObj& buff);
    // "Lv.2".
    static std::string LevelText(const GhostBufferObj& buff);
    // The row's text with its amount as a whole percentage ("Attack +15%"); without a picture
    // for the level, the kind's name and level ("加攻击-Lv.2").
    static std::string CardText(const GhostBufferObj& buff);
};

}  // namespace hushvale
