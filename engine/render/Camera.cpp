/*
 * Converts between world units and screen pixels by building a fresh projection from the object's
 * position and the half-height on each call, so nothing needs refreshing when the camera moves or
 * the screen is resized.
 */
#include "engine/render/Camera.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"

namespace engine {
namespace {

Vector2 ScreenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

}  // namespace

void Camera::SetOrthographicSize(float halfHeightUnits) {
    // Written as a negated test so that NaN is refused too.
    if (!(halfHeightUnits > 0.0f)) {
        Log::Warning("camera: the orthographic size must be positive; kept " +
                     std::to_string(m_orthographicSize));
        return;
    }
    m_orthographicSize = halfHeightUnits;
}

CameraProjection Camera::Projection(Vector2 screenSizePixels) const {
    // A screen 720 pixels high at size 5 shows 10 units, giving 72 pixels per unit. The 0 for an
    // empty screen is what CameraProjection::ScreenToWorld checks before dividing.
    const float pixelsPerUnit =
        screenSizePixels.y > 0.0f ? screenSizePixels.y / (2.0f * m_orthographicSize) : 0.0f;
    return {transform().position().xy(), pixelsPerUnit, screenSizePixels};
}

Vector2 Camera::WorldToScreen(Vector3 world) const {
    return Projection(ScreenSize()).WorldToScreen(world.xy());
}

Vector3 Camera::ScreenToWorld(Vector2 screen) const {
    return Vector3(Projection(ScreenSize()).ScreenToWorld(screen));
}

Camera* Camera::Main(const Scene& scene) {
    for (Camera* camera : scene.FindObjectsOfType<Camera>()) {
        if (camera->isActiveAndEnabled())
            return camera;
    }
    return nullptr;
}

}  // namespace engine
