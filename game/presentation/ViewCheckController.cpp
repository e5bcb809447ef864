/*
 * Keeps a trigger box the size of the camera's view. OnInit prepares the object and stores a
 * handle to the box, which Frame then moves and resizes and Size reads.
 */
#include "game/presentation/ViewCheckController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/world/WorldLayers.h"

namespace hushvale {

void ViewCheckController::Register(engine::ComponentRegistry& registry) {
    registry.Register<ViewCheckController>("ViewCheckController");
}

void ViewCheckController::OnInit() {
    // The layer first: a collider is filtered by its layer as it joins the world.
    gameObject().SetLayer(WorldLayers::kViewCheck);
    auto* area = GetComponent<engine::BoxCollider2D>();
    // A box already on the object is reused, so there is never a second one from here.
    if (!area) area = gameObject().AddComponent<engine::BoxCollider2D>();
    area->SetIsTrigger(true);
    m_area = area;
}

void ViewCheckController::Frame(engine::Vector3 centre, engine::Vector2 halfView) {
    transform().SetPosition(centre);
    engine::BoxCollider2D* area = m_area.Get();
    if (!area) return;
    // A half view of (8, 4.5) gives a box of (16, 9). The size is written only when it differs,
    // while the position is set on every call.
    const engine::Vector2 size = halfView * 2.0f;
    if (area->size() != size) area->SetSize(size);
}

engine::Vector2 ViewCheckController::Size() const {
    const engine::BoxCollider2D* area = m_area.Get();
    return area ? area->size() : engine::Vector2::Zero();
}

}  // namespace hushvale
