/*
 * Finds whose coins and power a room uses, and raises the local player's totals for listeners.
 */
#include "game/economy/RoomPurse.h"

#include "game/match/GameResponse.h"
#include "game/survivors/BaseCharactor.h"
#include "game/world/IRoomCharactor.h"
#include "game/world/RoomController.h"

namespace hushvale {

BaseCharactor* RoomPurse::Of(const RoomController* room) {
    IRoomCharactor* survivor = room ? room->AttachCharactor() : nullptr;
    // The interface gives only a component, so the cast decides whether the occupant has a purse.
    return survivor ? dynamic_cast<BaseCharactor*>(&survivor->AsComponent()) : nullptr;
}

void RoomPurse::ReportIfMine(const RoomController* room) {
    const BaseCharactor* purse = Of(room);
    if (purse && purse->IsMine()) GameResponse::OnGameCoinChange.Raise(purse->Coin(), purse->Power());
}

}  // namespace hushvale
