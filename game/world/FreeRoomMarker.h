#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"  // the handle needs it complete

namespace engine {
class SpriteRenderer;
}

namespace hushvale {

class RoomController;

// A badge in the corridor before a room's door that shows the room is free to take, until the
// player's survivor holds a room of its own (or is gone): a new player sees where to go.
class FreeRoomMarker final : public engine::Component {
public:
    static constexpr float kLift = 0.15f;  // units above the cell's centre, pointing at the door

    void Init(RoomController& room);
    bool IsShown() const;

protected:
    void Update() override;

private:
    bool ShouldShow() const;

    engine::Handle<RoomController> m_room;
    engine::Handle<engine::SpriteRenderer> m_badge;
    engine::TweenHandle m_bob;
};

}  // namespace hushvale
