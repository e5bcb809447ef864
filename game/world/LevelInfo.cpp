/*
 * Numbers a level's rooms as it wakes, answers lookups by that number and picks random grave
 * points.
 */
#include "game/world/LevelInfo.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/world/RoomController.h"

namespace hushvale {

void LevelInfo::Awake() {
    for (RoomController* room : gameObject().GetComponentsInChildren<RoomController>(true)) {
        // The size before the append, so the first room gets 0 and an id equals its index in the
        // list.
        room->RoomId = static_cast<int>(m_roomControllerList.size());
        roomCtrDict[room->RoomId] = room;
        m_roomControllerList.emplace_back(room);
    }
}

RoomController* LevelInfo::GetRoomController(int roomid) const {
    const auto found = roomCtrDict.find(roomid);
    return found == roomCtrDict.end() ? nullptr : found->second.Get();
}

engine::GameObject* LevelInfo::TryGetRandomPropGeneratePos(int& posIndex) const {
    if (ghostPropPosList.empty()) {
        posIndex = kBornPosGraveIndex;
        return bornPos.Get();
    }
    // The upper bound is exclusive: 4 points give 0 to 3.
    posIndex = engine().random().Range(0, static_cast<int>(ghostPropPosList.size()));
    return ghostPropPosList[static_cast<size_t>(posIndex)].Get();
}

}  // namespace hushvale
