#pragma once

#include "game/match/GameEnums.h"

namespace hushvale {

class GameData;

// What the save keeps of the looks of one side: survivors (Man) or ghosts (Ghost).
class LookSave final {
public:
    LookSave() = delete;

    static bool IsUnlocked(const GameData& save, CharactorType kind, int id);
    static void Unlock(GameData& save, CharactorType kind, int id);
    static bool IsNoneUnlocked(const GameData& save, CharactorType kind);
    static int Choice(const GameData& save, CharactorType kind);
    static void SetChoice(GameData& save, CharactorType kind, int id);
};

}  // namespace hushvale
