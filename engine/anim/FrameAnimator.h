#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/ClipEvent.h"
#include "engine/anim/ClipPictures.h"
#include "engine/anim/ClipPlayhead.h"
#include "engine/anim/ClipSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/resources/AssetRef.h"

namespace engine {

// The frame-animation state machine: each clip of its library is a state, played by name
// on the SpriteRenderer of the same object. It runs in game time (paused at time scale 0)
// times its own speed, whether or not anything is drawn, so game logic can wait for a state
// to finish: IsName(state) and normalizedTime() >= 1 for a state that does not loop.
// A state name the library lacks plays as an empty state that has finished at once.
class FrameAnimator final : public Component {
public:
    FrameAnimator();

    // Stops the current state.
    void SetLibrary(std::shared_ptr<const AnimationLibrary> library);
    const AnimationLibrary* library() const { return m_clips.library(); }

    // From its start, unless `state` is the current one and has not finished.
    void Play(std::string_view state);
    // At a point of its length, always: 0 is its start, 0.5 halfway.
    void Play(std::string_view state, float normalizedTime);

    // "" before anything has played.
    const std::string& currentStateName() const;
    bool IsName(std::string_view state) const { return m_playhead.clip() && currentStateName() == state; }
    // 0.5 halfway through the first pass; grows past 1 while a state loops, stops at 1 otherwise.
    float normalizedTime() const { return static_cast<float>(m_playhead.normalizedTime()); }
    // A state that does not loop has reached its end.
    bool IsFinished() const { return !m_playhead.loop() && m_playhead.normalizedTime() >= 1.0; }
    int currentFrame() const { return m_playhead.frame(); }

    // Negative speeds count as 0.
    float speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }

    // Each event of the current state, as playback enters its frame.
    Event<const ClipEvent&>& onEvent() { return m_onEvent; }

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    friend class AnimComponentTypes;

    void Begin(std::string_view state, double normalizedTime);
    // False when a handler played another state meanwhile.
    bool RaiseEvents(int frame, uint64_t play);

    // Template fields.
    AssetRef<AnimationLibrary> m_library;
    std::string m_initialState;
    float m_speed = 1.0f;

    ClipSource m_clips;
    ClipPictures m_pictures;
    ClipPlayhead m_playhead;
    uint64_t m_plays = 0;  // rises with every Play, so an advance stops when a handler plays
    Event<const ClipEvent&> m_onEvent;
};

}  // namespace engine
