#pragma once

#include <optional>

#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace framework {

// Conversions between the scene camera's world, the screen and UI rectangles. Screen
// points are pixels with y up. The UI draws in screen space, so its world space is the
// screen itself and its conversions need no camera.
class TransformUtility final {
public:
    TransformUtility() = delete;

    // Set by the boot sequence once the scene camera exists.
    static engine::Camera* ScenceCamera() { return s_scenceCamera.Get(); }
    static void SetScenceCamera(engine::Camera* camera) { s_scenceCamera = camera; }

    // Nothing without a scene camera.
    static std::optional<engine::Vector2> WorldToScreenPoint(engine::Vector3 worldPoint);
    static engine::Vector2 WorldToScreenPoint(const engine::Camera& camera, engine::Vector3 worldPoint);
    // On the rectangle's plane, in UI world space.
    static engine::Vector3 ScreenPointToWorldPointInRectangle(const engine::RectTransform& rect,
                                                              engine::Vector2 screenPoint);
    // In the rectangle's own space (as RectTransform::rect()).
    static engine::Vector2 ScreenPointToLocalPointInRectangle(const engine::RectTransform& rect,
                                                              engine::Vector2 screenPoint);

private:
    static inline engine::Handle<engine::Camera> s_scenceCamera;
};

}  // namespace framework
