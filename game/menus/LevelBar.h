#pragma once

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace hushvale {

class GameData;

// The player's level as the finish screen and the life story show it: "LV.N", "LV.N+1" and the
// experience bar filled by the experience within the level.
class LevelBar final {
public:
    // Level L needs this much times (L + 1) experience to complete.
    static constexpr int kExpPerLevel = 200;

    LevelBar() = delete;

    // Any of the widgets may be missing; no save shows level 0.
    static void Show(const GameData* save, engine::Image* fill, engine::Text* current, engine::Text* next);
    static void ShowLevel(engine::Text* label, int level);
};

}  // namespace hushvale
