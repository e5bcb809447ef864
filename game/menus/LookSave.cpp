/*
 * Picks the survivor or the ghost part of the save by kind, so the cards and rows need no such
 * choice of their own. Unlocks are keyed by the id as text, look 12 under "12", while the choice
 * is a plain number. A kind other than Man goes to the ghosts.
 */
#include "game/menus/LookSave.h"

#include <string>

#include "game/data/GameData.h"

namespace hushvale {

bool LookSave::IsUnlocked(const GameData& save, CharactorType kind, int id) {
    const std::string key = std::to_string(id);
    return kind == CharactorType::Man ? save.IsCharactorUnLock(key) : save.IsGhostUnLock(key);
}

void LookSave::Unlock(GameData& save, CharactorType kind, int id) {
    const std::string key = std::to_string(id);
    if (kind == CharactorType::Man)
        save.SetUnLockCharactor(key);
    else
        save.SetUnLockGhost(key);
}

bool LookSave::IsNoneUnlocked(const GameData& save, CharactorType kind) {
    return kind == CharactorType::Man ? save.IsNoneUnLockCharactor() : save.IsNoneUnLockGhost();
}

int LookSave::Choice(const GameData& save, CharactorType kind) {
    return kind == CharactorType::Man ? save.CharactorChoiceID : save.GhostChoiceID;
}

void LookSave::SetChoice(GameData& save, CharactorType kind, int id) {
    (kind == CharactorType::Man ? save.CharactorChoiceID : save.GhostChoiceID) = id;
}

}  // namespace hushvale
