#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "framework/core/SceneSingleton.h"

namespace engine {
class BoxCollider2D;
class ComponentRegistry;
}  // namespace engine

namespace hushvale {

// The camera's view as a trigger area on WorldLayers::kViewCheck: props and ghosts that it
// touches are on screen, and only those play their sounds. The camera frames it every frame.
class ViewCheckController final : public framework::SceneSingleton<ViewCheckController> {
public:
    static void Register(engine::ComponentRegistry& registry);

    // Centres the area on `centre` and makes it twice `halfView` (the whole view).
    void Frame(engine::Vector3 centre, engine::Vector2 halfView);
    // The whole area, in units.
    engine::Vector2 Size() const;

protected:
    // Puts its object on the view layer and makes sure it has its trigger box.
    void OnInit() override;

private:
    engine::Handle<engine::BoxCollider2D> m_area;
};

}  // namespace hushvale
