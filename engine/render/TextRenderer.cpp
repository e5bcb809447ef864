/*
 * Places a line against its origin: a size of 4 by 2 gives (0, -1) left, (-2, -1) centred, (-4,
 * -1) right.
 */
#include "engine/render/TextRenderer.h"

namespace engine {

Vector2 TextRenderer::LocalOrigin(Vector2 size) const {
    const float bottom = -size.y / 2.0f;
    switch (m_alignment) {
        case TextAlignment::Left:
            return {0.0f, bottom};
        case TextAlignment::Center:
            return {-size.x / 2.0f, bottom};
        case TextAlignment::Right:
            return {-size.x, bottom};
    }
    return {0.0f, bottom};
}

}  // namespace engine
