/*
 * Appends one quad with uvRect mapped over the rectangle; v grows downwards, so uvRect's y is the
 * top edge.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/ImageGeometry.h"

namespace engine {

void RawImage::Populate(UiMesh& mesh, const UiRect& rect, const UiContext&) {
    image_geometry::UvMap uv;
    uv.rect = rect;
    uv.uLeft = m_uvRect.x;
    uv.uRight = m_uvRect.x + m_uvRect.width;
    uv.vTop = m_uvRect.y;
    uv.vBottom = m_uvRect.y + m_uvRect.height;
    image_geometry::AppendRect(mesh, m_texture, rect, uv, color());
}

}  // namespace engine
