/*
 * Ties the shared video gate to the online match, with its own saved count and its own start
 * event, so its progress is separate from the ghost gate's.
 */
#include "game/ghost_screens/Panel_WatchAd2UnLockOnline.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/data/GameData.h"
#include "game/match/GameResponse.h"

namespace hushvale {

void Panel_WatchAd2UnLockOnline::Register(engine::ComponentRegistry& registry) {
    RegisterFields(registry.Register<Panel_WatchAd2UnLockOnline>("Panel_WatchAd2UnLockOnline"));
}

int32_t& Panel_WatchAd2UnLockOnline::WatchedCount(GameData& save) const {
    return save.UnlockOnline2WatchAdCount;
}

// Called by the base's OnAfterHide once the popup is hidden.
void Panel_WatchAd2UnLockOnline::RaiseStart() const {
    GameResponse::OnWatchAd2StartOnlineGame.Raise();
}

}  // namespace hushvale
