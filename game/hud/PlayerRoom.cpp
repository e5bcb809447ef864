/*
 * Follows the chain from match to survivor to room to builder, where each step calls the one
 * before it and passes a null straight on, so callers need to test only the final result.
 */
#include "game/hud/PlayerRoom.h"

#include "game/match/GameMain.h"
#include "game/survivors/BaseCharactor.h"
#include "game/world/RoomController.h"

namespace hushvale {

BaseCharactor* PlayerRoom::Survivor() {
    const GameMain* match = GameMain::InstanceNotAutoCreate();
    return match ? match->MineManCharactor() : nullptr;
}

RoomController* PlayerRoom::Room() {
    const BaseCharactor* survivor = Survivor();
    return survivor ? survivor->AttachRoomCtr() : nullptr;
}

BuildController* PlayerRoom::Builder() {
    const RoomController* room = Room();
    return room ? room->RoomBuildController() : nullptr;
}

}  // namespace hushvale
