#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ghosts/GhostBufferObj.h"

namespace engine {
class Collider2D;
class ComponentRegistry;
}  // namespace engine

namespace hushvale {

// A grave on the map holding three buffs; the player's ghost takes it by touching it.
class GhostGraveObj final : public engine::Component {
public:
    static void Register(engine::ComponentRegistry& registry);

    void SetBuffs(std::vector<GhostBufferObj> buffs) { mGhostGraveBufferObjs = std::move(buffs); }
    const std::vector<GhostBufferObj>& Buffs() const { return mGhostGraveBufferObjs; }
    // Taken or expired: it goes from the map.
    void RemoveSelf();

    bool IsDestroy() const { return isDestroy; }
    bool IsDeath() const { return isDeath; }
    bool IsValid() const { return !isDeath && !isDestroy; }

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnDestroy() override;

private:
    engine::Handle<engine::Collider2D> trigger;
    bool isDestroy = false;
    bool isDeath = false;
    std::vector<GhostBufferObj> mGhostGraveBufferObjs;
};

}  // namespace hushvale
