/*
 * Builds the playhead of one track entry, keeps its speed factor from going negative and marks it
 * destroyed on retirement.
 */
#include "engine/anim/TrackEntry.h"

#include <algorithm>
#include <utility>

namespace engine {

TrackEntry::TrackEntry(std::shared_ptr<const AnimationClip> clip, int track, bool loop)
    : m_playhead(std::move(clip), loop), m_track(track) {}

void TrackEntry::SetTimeScale(float scale) {
    m_timeScale = std::max(scale, 0.0f);
}

void TrackEntry::Retire() {
    MarkDestroyed();
}

}  // namespace engine
