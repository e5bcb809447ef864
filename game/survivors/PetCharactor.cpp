/*
 * Builds a pet from its configured template and lets it drift around the object it follows. Create
 * clones the look, adds the component and calls Init, which stores the followed object and starts
 * Wander. Wander picks a new mBehaviourTargetOffset at intervals, and LateUpdate moves the pet
 * towards the followed position plus that offset.
 */
#include "game/survivors/PetCharactor.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/anim/FrameAnimator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SortingGroup.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Instantiator.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/routines/Wait.h"
#include "game/data/ConfigController.h"
#include "game/data/MetaConfigs.h"
#include "game/survivors/CloneName.h"

namespace hushvale {
void PetCharactor::Register(engine::ComponentRegistry& registry) {
    registry.Register<PetCharactor>("PetCharactor");
}

PetCharactor* PetCharactor::Create(int petid, engine::Transform& follow) {
    const SinglePetConfig* config = ConfigController::Instance()->GetPetConfig(std::to_string(petid));
    // A pet with no configuration or no template path is skipped silently; only a path that fails
    // to load is logged.
    if (!config || config->animator.empty()) return nullptr;
    engine::Scene& scene = follow.gameObject().scene();
    const auto look = engine::Resources::For(scene.engine()).Load<engine::Template>(config->animator);
    if (!look) {
        engine::Log::Warning("pet " + std::to_string(petid) + ": no template '" + config->animator + "'");
        return nullptr;
    }
    // Cloned without the followed object as parent, so the pet can trail behind instead of moving
    // rigidly with it.
    engine::GameObject* copy = engine::Instantiator::Instantiate(*look, scene);
    copy->AddComponent<engine::SortingGroup>()->SetSortingOrder(kPetOrder);
    auto* pet = copy->AddComponent<PetCharactor>();
    copy->transform().SetPosition(follow.position());
    if (auto* animator = copy->GetComponentInChildren<engine::FrameAnimator>(true)) {
        animator->Play(WithoutCloneSuffix(animator->gameObject().name()));
    }
    pet->Init(petid, follow);
    return pet;
}

void PetCharactor::Init(int petid, engine::Transform& follow) {
    transform().SetLocalScale(engine::Vector3::One() * kScale);
    mPetId = petid;
    mFollow = &follow.gameObject();
    // Chosen here because Wander waits a full interval before it picks its first point.
    mBehaviourTargetOffset = GetOffsetPoint();
    transform().SetPosition(follow.position());
    // Without this, a repeated Init would leave two Wander routines changing the offset.
    StopAllRoutines();
    StartRoutine(Wander());
}

// A random value of 0.25 gives a distance of 0.25, half the radius: a quarter of the points fall
// in the inner disc, which has a quarter of the area.
engine::Vector3 PetCharactor::GetOffsetPoint() {
    engine::Random& random = engine().random();
    // The square root spreads the points evenly over the disc instead of crowding its centre.
    const float distance = std::sqrt(random.Value()) * kWanderRadius;
    const float angle = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    return {std::cos(angle) * distance, std::sin(angle) * distance, 0.0f};
}

engine::Routine PetCharactor::Wander() {
    // Has no end of its own; it runs until the routine is stopped, as Init does before starting
    // another.
    for (;;) {
        co_yield engine::Wait::Seconds(kWanderSeconds);
        mBehaviourTargetOffset = GetOffsetPoint();
    }
}

// An exponential approach: a frame of a second or more lands on the target.
void PetCharactor::LateUpdate() {
    const engine::GameObject* follow = mFollow.Get();
    // With nothing to follow, the pet stays where it is.
    if (!follow) return;
    const engine::Vector3 target = follow->transform().position() + mBehaviourTargetOffset;
    // The share of the gap closed this frame: with 2 units to go, a 0.02 s frame moves the pet
    // 0.04. The cap at 1 keeps a long frame from overshooting.
    const float t = std::clamp(time().deltaTime(), 0.0f, 1.0f);
    transform().SetPosition(transform().position() + (target - transform().position()) * t);
}

}  // namespace hushvale
