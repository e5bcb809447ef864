#pragma once

#include "engine/core/Vector3.h"
#include "game/survivors/BaseCharactor.h"

namespace engine {
class ComponentRegistry;
}

namespace hushvale {

// The player's survivor, steered by the joystick's notifications (and the keys and gamepad
// through KeyboardMoveInput); it never walks through the level's walls.
class MainCharactorController final : public BaseCharactor {
public:
    static constexpr float kDefaultSpeed = 2.5f;  // units per second

    static void Register(engine::ComponentRegistry& registry);

    MainCharactorController() { isMine = true; }

    void OnUserBeginMove();
    // A direction of length 1 at most: where the stick points this frame.
    void OnUserMove(float h, float v);
    void OnUserEndMove();

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    float Charactor_Speed = kDefaultSpeed;
    bool newMove = false;
    // The step, not its end: the survivor may be placed anew before the step lands.
    engine::Vector3 m_pendingStep;
};

}  // namespace hushvale
