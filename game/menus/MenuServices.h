#pragma once

#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace hushvale {

class GameData;

// What the screens between matches reach for: the save and the sounds of their buttons.
class MenuServices final {
public:
    MenuServices() = delete;

    // Null before boot made the save controller.
    static GameData* SaveData();
    // Writes the save at once: unlocks and choices are worth keeping through a crash.
    static void Save();
    static void PlaySound(std::string_view clip);
    // A sprite of the interface atlas; null, with an error line, for a missing one.
    static engine::SpritePtr UiSprite(std::string_view name);
    // The key's text in the current language; the key itself when the table has none.
    static std::string Localized(std::string_view key);
    // The same with "{0}" replaced by the number, or by the text.
    static std::string Localized(std::string_view key, int number);
    static std::string Localized(std::string_view key, std::string_view value);
};

}  // namespace hushvale
