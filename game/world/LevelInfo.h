#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace hushvale {

class RoomController;

// The description at the root of a level: its rooms, numbered in the order found below
// the root, the survivors' start, the ghosts' spawn points and the grave points.
class LevelInfo final : public engine::Component {
public:
    // The grave index a level without grave points answers.
    static constexpr int kBornPosGraveIndex = 3;

    engine::Handle<engine::GameObject> bornPos;
    std::vector<engine::Handle<engine::GameObject>> ghostPosList;
    std::vector<engine::Handle<engine::GameObject>> ghostPropPosList;

    // Null when absent.
    RoomController* GetRoomController(int roomid) const;
    const std::map<int, engine::Handle<RoomController>>& GetAllRoomController() const { return roomCtrDict; }
    const std::vector<engine::Handle<RoomController>>& RoomControllerList() const {
        return m_roomControllerList;
    }
    // A uniformly random grave point and its index; without grave points (none listed or
    // an empty list), bornPos with kBornPosGraveIndex.
    engine::GameObject* TryGetRandomPropGeneratePos(int& posIndex) const;

protected:
    // Numbers the rooms, which may not have built themselves yet.
    void Awake() override;

private:
    std::vector<engine::Handle<RoomController>> m_roomControllerList;
    std::map<int, engine::Handle<RoomController>> roomCtrDict;
};

}  // namespace hushvale
