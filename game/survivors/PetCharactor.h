#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/routines/Routine.h"

namespace engine {
class ComponentRegistry;
class Transform;
}  // namespace engine

namespace hushvale {

// A purely visual companion: floats near the character it follows, drifting towards a point
// that changes every few seconds. It has no part in the game's rules.
class PetCharactor final : public engine::Component {
public:
    static constexpr float kScale = 0.7f;
    static constexpr float kWanderRadius = 0.5f;   // units around the followed character
    static constexpr float kWanderSeconds = 3.0f;  // between new points
    static constexpr int kPetOrder = 15;           // TileLayer::Charactor

    static void Register(engine::ComponentRegistry& registry);

    // Null for a pet without configuration or visual template.
    static PetCharactor* Create(int petid, engine::Transform& follow);

    void Init(int petid, engine::Transform& follow);
    // A random point within kWanderRadius of the origin, z = 0.
    engine::Vector3 GetOffsetPoint();
    int Petid() const { return mPetId; }
    engine::Vector3 TargetOffset() const { return mBehaviourTargetOffset; }

protected:
    void LateUpdate() override;

private:
    engine::Routine Wander();

    int mPetId = 0;
    engine::Handle<engine::GameObject> mFollow;
    engine::Vector3 mBehaviourTargetOffset;
};

}  // namespace hushvale
