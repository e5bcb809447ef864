#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace hushvale {

// Shows a world-sprite model inside the interface. The world camera draws sprite renderers
// and the canvas draws only its own graphics, so a model cloned under a window would be
// drawn in the world, not in the window: its renderer is switched off (its animation keeps
// picking pictures for it) and the image on this object shows each picture it picks.
class AnimatorUIImage final : public engine::Component {
public:
    void Follow(engine::SpriteRenderer& source);
    // Takes the source's picture now rather than at the next late update, so an animation
    // started this frame is drawn this frame.
    void ShowSourcePicture();
    engine::Image* Shown() const { return m_image.Get(); }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Handle<engine::SpriteRenderer> m_source;
    engine::Handle<engine::Image> m_image;
};

}  // namespace hushvale
