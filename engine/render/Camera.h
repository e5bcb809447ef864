#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/render/CameraProjection.h"

namespace engine {

class Scene;

// An orthographic camera looking down the z axis from its object's position; rotation is
// not applied. The orthographic size is half the view's height in world units; the width
// follows the screen's aspect ratio.
class Camera final : public Component {
public:
    static constexpr float kDefaultOrthographicSize = 5.0f;  // units

    float orthographicSize() const { return m_orthographicSize; }
    // A size that is not positive is refused with a warning.
    void SetOrthographicSize(float halfHeightUnits);
    // What the frame is cleared to before the world is drawn.
    Color backgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(Color color) { m_backgroundColor = color; }

    CameraProjection Projection(Vector2 screenSizePixels) const;
    // These use the engine's Screen, which the platform keeps equal to the drawn output.
    Vector2 WorldToScreen(Vector3 world) const;
    // On the z = 0 plane.
    Vector3 ScreenToWorld(Vector2 screen) const;

    // The first active and enabled camera in hierarchy order, or null.
    static Camera* Main(const Scene& scene);

private:
    float m_orthographicSize = kDefaultOrthographicSize;
    Color m_backgroundColor = Color::Black();
};

}  // namespace engine
