/*
 * Advances the animation tracks by the frame's delta time and turns the entry on show into a
 * sprite, with the tracks and the skin check sharing one clip source.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <utility>

#include "engine/anim/AnimationSprites.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

// The state and the skeleton keep references to m_clips, so it must stay declared before them.
SkeletonAnimation::SkeletonAnimation()
    : m_clips("SkeletonAnimation", *this, m_library), m_state(m_clips), m_skeleton(m_clips) {}

void SkeletonAnimation::SetLibrary(std::shared_ptr<const AnimationLibrary> library) {
    m_state.ClearTracks();
    m_clips.SetLibrary(std::move(library));
    // Pictures are keyed by clip address, which a new library's clip could reuse.
    m_pictures.Clear();
    m_skeleton.SetSkin("");
}

void SkeletonAnimation::Awake() {
    m_skeleton.SetSkin(m_initialSkin);
    m_state.SetTimeScale(m_initialTimeScale);
    // What the game set before the wake (a look made hidden) stays.
    if (!m_initialAnimation.empty() && !m_state.GetCurrent(0)) m_state.SetAnimation(0, m_initialAnimation, m_initialLoop);
}

void SkeletonAnimation::Update() {
    m_state.Update(time().deltaTime());
}

void SkeletonAnimation::LateUpdate() {
    ShowPose();
}

void SkeletonAnimation::ShowPose() {
    auto* renderer = GetComponent<SpriteRenderer>();
    if (!renderer) return;
    // Comes before the early return, so the facing is applied even with no entry playing; flipX
    // with scaleX -1 gives an unmirrored picture.
    renderer->SetFlipX(m_skeleton.IsMirrored());
    const TrackEntry* shown = m_state.Shown();
    if (!shown) return;
    m_pictures.UseSkin(m_clips.defaultSkin(), m_skeleton.skin());
    m_pictures.Show(*renderer, shown->clip(), shown->frame(), AnimationSprites::For(engine()));
}

}  // namespace engine
