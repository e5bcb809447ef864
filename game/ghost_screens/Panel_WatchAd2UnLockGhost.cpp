/*
 * Fills in what is particular to the ghost gate: the save field that counts its videos and the
 * event that starts its match.
 */
#include "game/ghost_screens/Panel_WatchAd2UnLockGhost.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/data/GameData.h"
#include "game/match/GameResponse.h"

namespace hushvale {

void Panel_WatchAd2UnLockGhost::Register(engine::ComponentRegistry& registry) {
    RegisterFields(registry.Register<Panel_WatchAd2UnLockGhost>("Panel_WatchAd2UnLockGhost"));
}

// Returns a reference because the base adds to the count in place.
int32_t& Panel_WatchAd2UnLockGhost::WatchedCount(GameData& save) const {
    return save.UnlockGhost2WatchAdCount;
}

void Panel_WatchAd2UnLockGhost::RaiseStart() const {
    GameResponse::OnWatchAd2StartGhostGame.Raise();
}

}  // namespace hushvale
