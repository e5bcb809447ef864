/*
 * Converts points between world, screen and rectangle space by delegating to the camera or the
 * rectangle. No state is kept here, so every call uses the current camera and layout.
 */
#include "framework/util/TransformUtility.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace framework {

std::optional<engine::Vector2> TransformUtility::WorldToScreenPoint(engine::Vector3 worldPoint) {
    const engine::Camera* camera = ScenceCamera();
    // An empty result lets callers tell a missing camera from a real point at the screen's origin.
    if (!camera) return std::nullopt;
    return WorldToScreenPoint(*camera, worldPoint);
}

engine::Vector2 TransformUtility::WorldToScreenPoint(const engine::Camera& camera,
                                                     engine::Vector3 worldPoint) {
    return camera.WorldToScreen(worldPoint);
}

engine::Vector3 TransformUtility::ScreenPointToWorldPointInRectangle(const engine::RectTransform& rect,
                                                                     engine::Vector2 screenPoint) {
    // Goes into the rectangle's local space and back out through its localToScreen matrix, so the
    // result lies in the space that matrix maps to.
    return rect.localToScreen().MultiplyPoint(engine::Vector3(rect.ScreenToLocal(screenPoint)));
}

engine::Vector2 TransformUtility::ScreenPointToLocalPointInRectangle(const engine::RectTransform& rect,
                                                                     engine::Vector2 screenPoint) {
    return rect.ScreenToLocal(screenPoint);
}

}  // namespace framework
