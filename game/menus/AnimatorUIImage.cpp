/*
 * Mirrors a sprite renderer's current picture onto an interface image. Awake prepares the image,
 * Follow picks the source, and each late update copies the picture again.
 */
#include "game/menus/AnimatorUIImage.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace hushvale {

void AnimatorUIImage::Awake() {
    engine::RectTransform::Ensure(gameObject());
    // An image already on the object is reused; one is added only when none is found.
    m_image = GetComponent<engine::Image>();
    if (!m_image) m_image = gameObject().AddComponent<engine::Image>();
    m_image->SetPreserveAspect(true);
    m_image->SetRaycastTarget(false);
}

void AnimatorUIImage::Follow(engine::SpriteRenderer& source) {
    // Only the renderer is disabled, so its sprite can still be read afterwards.
    source.SetEnabled(false);
    m_source = &source;
    ShowSourcePicture();
}

void AnimatorUIImage::LateUpdate() {
    ShowSourcePicture();
}

void AnimatorUIImage::ShowSourcePicture() {
    const engine::SpriteRenderer* source = m_source.Get();
    engine::Image* image = m_image.Get();
    // If the source is gone, the image keeps the last picture it was given.
    if (!source || !image) return;
    if (image->sprite() != source->sprite()) image->SetSprite(source->sprite());
    // An image without a picture would draw a blank box.
    image->SetEnabled(image->sprite() != nullptr);
}

}  // namespace hushvale
