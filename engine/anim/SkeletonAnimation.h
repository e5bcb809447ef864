#pragma once

#include <memory>
#include <string>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/ClipPictures.h"
#include "engine/anim/ClipSource.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Component.h"
#include "engine/resources/AssetRef.h"

namespace engine {

// The skeletal-animation stand-in: animations by name on tracks (animationState()), a
// facing and a look (skeleton()), played as frame sequences on the SpriteRenderer of the
// same object. It runs in game time (paused at time scale 0) whether or not anything is
// drawn, so game logic can wait for completions. Times advance in Update; the picture and
// the facing are put on the renderer in LateUpdate, so changes made during a frame show in it.
class SkeletonAnimation final : public Component {
public:
    SkeletonAnimation();

    // Clears every track (their entries end) and goes back to the default skin.
    void SetLibrary(std::shared_ptr<const AnimationLibrary> library);
    const AnimationLibrary* library() const { return m_clips.library(); }

    AnimationState& animationState() { return m_state; }
    const AnimationState& animationState() const { return m_state; }
    Skeleton& skeleton() { return m_skeleton; }
    const Skeleton& skeleton() const { return m_skeleton; }
    // Puts the picture and the facing on the renderer now, as LateUpdate does: for an
    // animation set on an object made this frame, whose first LateUpdate comes next frame.
    void ShowPose();

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    friend class AnimComponentTypes;

    // Template fields, applied when it wakes.
    AssetRef<AnimationLibrary> m_library;
    std::string m_initialAnimation;
    bool m_initialLoop = true;
    float m_initialTimeScale = 1.0f;
    std::string m_initialSkin;

    ClipSource m_clips;
    ClipPictures m_pictures;
    AnimationState m_state;
    Skeleton m_skeleton;
};

}  // namespace engine
