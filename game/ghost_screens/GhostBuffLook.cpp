/*
 * Turns a ghost buff into what the screens show: a picture, a level label and a card text. The
 * picture and the card text both start from LevelSprite, whose null result means the table has
 * nothing for that level.
 */
#include "game/ghost_screens/GhostBuffLook.h"

#include <string_view>

#include "game/data/ConfigController.h"
#include "game/data/LocalizationMgr.h"
#include "game/match/EnumNames.h"
#include "game/menus/MenuServices.h"
#include "game/data/TextSlots.h"

namespace hushvale {
namespace {

constexpr std::string_view kLevelPrefix = "Lv.";
constexpr float kPercent = 100.0f;

// The picture of the buff's level, or none.
const SpriteRef* LevelSprite(const GhostBufferObj& buff) {
    const ConfigController* config = ConfigController::Instance();
    const SingleGhostBufferConfig* row =
        config ? config->GetSingleGhostBufferConfig(buff.mType, buff.level) : nullptr;
    // Levels count from 1 and the pictures from 0: with three pictures, level 3 takes index 2 and
    // level 4 gets none. Level 0 would pass the size test alone and then wrap the index.
    if (!row || buff.level < 1 || static_cast<size_t>(buff.level) > row->mWeaponSp.size()) return nullptr;
    return &row->mWeaponSp[static_cast<size_t>(buff.level) - 1];
}

}  // namespace

engine::SpritePtr GhostBuffLook::Sprite(const GhostBufferObj& buff) {
    const SpriteRef* sprite = LevelSprite(buff);
    return sprite && !sprite->IsEmpty() ? MenuServices::UiSprite(sprite->name) : nullptr;
}

std::string GhostBuffLook::LevelText(const GhostBufferObj& buff) {
    return std::string(kLevelPrefix) + std::to_string(buff.level);
}

std::string GhostBuffLook::CardText(const GhostBufferObj& buff) {
    if (!LevelSprite(buff)) return std::string(EnumName(buff.mType)) + "-" + LevelText(buff);
    // A picture was found above, so the config and the row are known to exist here.
    const SingleGhostBufferConfig* row =
        ConfigController::Instance()->GetSingleGhostBufferConfig(buff.mType, buff.level);
    const std::string amount = std::to_string(static_cast<int>(buff.mValue * kPercent)) + "%";
    return TextSlots::Fill(LocalizationMgr::GetString(row->englishKey), amount);
}

}  // namespace hushvale
