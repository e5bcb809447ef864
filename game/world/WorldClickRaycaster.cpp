/*
 * Answers which world object lies under a screen point, so the event system can send it pointer
 * events. Installing creates the raycaster as an engine service and registers it with that
 * engine's event system. A query brings the physics shapes up to date, converts the point through
 * the main camera, then keeps the hit with the highest sprite order.
 */
#include "game/world/WorldClickRaycaster.h"

#include <climits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "game/world/WorldLayers.h"

namespace hushvale {
namespace {

// Objects without a sprite lie beneath everything drawn.
int DrawOrderOf(const engine::GameObject& object) {
    const auto* sprite = object.GetComponent<engine::SpriteRenderer>();
    // A disabled or inactive sprite ranks like a missing one, so an object that shows nothing
    // cannot cover a drawn one.
    return sprite && sprite->isActiveAndEnabled() ? sprite->sortingOrder() : INT_MIN;
}

}  // namespace

WorldClickRaycaster& WorldClickRaycaster::Install(engine::Engine& engine) {
    auto& raycaster = engine.AddService<WorldClickRaycaster>(engine);
    engine::EventSystem::Of(engine).SetWorldRaycaster(&raycaster);
    return raycaster;
}

WorldClickRaycaster::WorldClickRaycaster(engine::Engine& engine)
    : m_engine(engine), m_mask(WorldLayers::TapMask()) {}

engine::GameObject* WorldClickRaycaster::Raycast(engine::Vector2 screenPosition) {
    const engine::Camera* camera = engine::Camera::Main(m_engine.scene());
    if (!camera) return nullptr;
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(m_engine);
    physics.SyncTransforms();  // what moved since the last step is where it is drawn
    const engine::Vector2 point = camera->ScreenToWorld(screenPosition).xy();
    engine::GameObject* top = nullptr;
    // With hits of order 5, 9 and 9 in that sequence, the third is returned; with no hits the
    // result stays null.
    int topOrder = INT_MIN;
    for (engine::Collider2D* collider :
         physics.OverlapPointAll(point, engine::QueryFilter(m_mask, engine::QueryTriggers::Collide))) {
        engine::GameObject& object = collider->gameObject();
        const int order = DrawOrderOf(object);
        // Equal orders: the collider that joined later wins.
        if (!top || order >= topOrder) {
            top = &object;
            topOrder = order;
        }
    }
    return top;
}

}  // namespace hushvale
