/*
 * Plays one clip at a time for a component and shows its frames on the SpriteRenderer beside it.
 * Both Play calls go through Begin, Update moves the playhead and raises events, and LateUpdate
 * draws the frame reached. Begin and SetLibrary raise m_plays, which tells a running Update that a
 * handler has switched clips.
 */
#include "engine/anim/FrameAnimator.h"

#include <algorithm>
#include <utility>

#include "engine/anim/AnimationSprites.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

FrameAnimator::FrameAnimator() : m_clips("FrameAnimator", *this, m_library) {}

void FrameAnimator::SetLibrary(std::shared_ptr<const AnimationLibrary> library) {
    ++m_plays;
    m_playhead = {};
    m_clips.SetLibrary(std::move(library));
    // The cached pictures are keyed by addresses of clips that may now be freed.
    m_pictures.Clear();
}

void FrameAnimator::Play(std::string_view state) {
    if (IsName(state) && !IsFinished()) return;
    Begin(state, 0.0);
}

void FrameAnimator::Play(std::string_view state, float normalizedTime) {
    Begin(state, normalizedTime);
}

const std::string& FrameAnimator::currentStateName() const {
    static const std::string kNone;
    return m_playhead.clip() ? m_playhead.clip()->name : kNone;
}

void FrameAnimator::Awake() {
    // A state played before Awake is kept.
    if (!m_initialState.empty() && !m_playhead.clip()) Play(m_initialState);
}

void FrameAnimator::Update() {
    if (!m_playhead.clip()) return;
    double seconds = static_cast<double>(time().deltaTime()) * std::max(m_speed, 0.0f);
    const uint64_t play = m_plays;
    // A long step skips no events: from the start of a clip at 10 frames per second, 0.25 s enters
    // frames 0, 1 and 2. Leaving on a switch drops the rest of the time, so the new clip first
    // advances at the next Update.
    while (const auto step = m_playhead.Advance(seconds)) {
        if (step->what == ClipPlayhead::Happening::FrameEntered && !RaiseEvents(step->frame, play)) return;
    }
}

void FrameAnimator::LateUpdate() {
    if (!m_playhead.clip()) return;
    if (auto* renderer = GetComponent<SpriteRenderer>())
        m_pictures.Show(*renderer, *m_playhead.clip(), m_playhead.frame(), AnimationSprites::For(engine()));
}

void FrameAnimator::Begin(std::string_view state, double normalizedTime) {
    ++m_plays;
    std::shared_ptr<const AnimationClip> clip = m_clips.Find(state);
    // Read before the move below, which leaves clip null.
    const bool loop = clip->loop;
    m_playhead = ClipPlayhead(std::move(clip), loop);
    m_playhead.Seek(normalizedTime);
}

bool FrameAnimator::RaiseEvents(int frame, uint64_t play) {
    // Held here: a handler may play another state and so release the clip.
    const std::shared_ptr<const AnimationClip> clip = m_playhead.clip();
    for (const ClipEvent& event : clip->events) {
        if (event.frame != frame) continue;
        m_onEvent.Raise(event);
        // The name alone would not do, since a handler may restart the same state.
        if (m_plays != play) return false;
    }
    return true;
}

}  // namespace engine
