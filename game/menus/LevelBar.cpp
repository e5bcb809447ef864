/*
 * Writes the saved level, the level after it and the progress between them into whichever widgets
 * are given.
 */
#include "game/menus/LevelBar.h"

#include <string>
#include <string_view>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"

namespace hushvale {
namespace {

constexpr std::string_view kLevelPrefix = "LV.";

}  // namespace

void LevelBar::Show(const GameData* save, engine::Image* fill, engine::Text* current, engine::Text* next) {
    const int level = save ? save->Level : 0;
    const int experience = save ? save->CurrentLevelExperience : 0;
    // At level 2 the bar needs 200 * 2 + 200 = 600, so 150 experience fills 0.25 of it. Both sides
    // are cast to float because whole-number division would drop the fraction.
    if (fill)
        fill->SetFillAmount(static_cast<float>(experience) / static_cast<float>(kExpPerLevel * level + kExpPerLevel));
    ShowLevel(current, level);
    ShowLevel(next, level + 1);
}

void LevelBar::ShowLevel(engine::Text* label, int level) {
    if (label) label->SetText(std::string(kLevelPrefix) + std::to_string(level));
}

}  // namespace hushvale
