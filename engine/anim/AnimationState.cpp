/*
 * Plays a queue of clip entries on each numbered track and tells handlers as they start, reach
 * events, complete and end. Update hands each track its time: UpdateTrack starts the current
 * entry, Advance plays it, and StartNextQueued swaps in the next one when it is due, with the time
 * left over. Handlers may change a track in between, so SetAnimation and ClearTrack raise its
 * change counter, and the update leaves that track once the counter has moved. Ended entries wait
 * in m_retired until the next Update.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/anim/ClipSource.h"

namespace engine {
namespace {

constexpr double kNothingQueued = std::numeric_limits<double>::infinity();

}  // namespace

AnimationState::AnimationState(ClipSource& clips) : m_clips(clips) {}

TrackEntry& AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    Track& slot = m_tracks[track];
    ++slot.changes;
    DropQueue(slot);
    std::unique_ptr<TrackEntry> old = std::exchange(slot.current, MakeEntry(track, name, loop));
    // Taken before End, whose handlers may replace slot.current; this entry then lives on in
    // m_retired and the returned reference still holds.
    TrackEntry& entry = *slot.current;
    // After the swap: an End handler that sets this track again replaces the new entry.
    if (old) End(std::move(old));
    return entry;
}

TrackEntry& AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    Track& slot = m_tracks[track];
    std::unique_ptr<TrackEntry> entry = MakeEntry(track, name, loop);
    TrackEntry& added = *entry;
    if (!slot.current) {
        added.m_delayLeft = std::max(delay, 0.0f);
        slot.current = std::move(entry);
        return added;
    }
    const TrackEntry& last = slot.queue.empty() ? *slot.current : *slot.queue.back();
    // Counted in the previous entry's own time. After a clip of 1 s, a delay of 0 gives 1.0, -0.25
    // gives 0.75 and -2 gives 0.
    added.m_startsAt = delay > 0.0f ? delay : std::max(last.duration() + delay, 0.0);
    slot.queue.push_back(std::move(entry));
    return added;
}

void AnimationState::ClearTrack(int track) {
    auto found = m_tracks.find(track);
    if (found == m_tracks.end()) return;
    Track& slot = found->second;
    ++slot.changes;
    DropQueue(slot);
    // The slot is already empty when the End handlers run, so an animation they set here stays.
    if (slot.current) End(std::move(slot.current));
}

void AnimationState::ClearTracks() {
    for (auto& [index, slot] : m_tracks) ClearTrack(index);
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    auto found = m_tracks.find(track);
    return found == m_tracks.end() ? nullptr : found->second.current.get();
}

const TrackEntry* AnimationState::Shown() const {
    for (auto it = m_tracks.rbegin(); it != m_tracks.rend(); ++it) {
        const TrackEntry* entry = it->second.current.get();
        // An entry still waiting out its delay does not hide the tracks below it.
        if (entry && entry->m_delayLeft <= 0.0) return entry;
    }
    return nullptr;
}

void AnimationState::SetTimeScale(float scale) {
    m_timeScale = std::max(scale, 0.0f);
}

void AnimationState::Update(float deltaSeconds) {
    m_retired.clear();
    const double seconds = static_cast<double>(deltaSeconds) * m_timeScale;
    // Handlers may add tracks during this loop, as inserting into a std::map leaves its iterators
    // valid.
    for (auto& [index, track] : m_tracks) UpdateTrack(track, seconds);
}

std::unique_ptr<TrackEntry> AnimationState::MakeEntry(int track, std::string_view name, bool loop) {
    return std::unique_ptr<TrackEntry>(new TrackEntry(m_clips.Find(name), track, loop));
}

void AnimationState::UpdateTrack(Track& track, double seconds) {
    const uint64_t changes = track.changes;
    while (TrackEntry* entry = track.current.get()) {
        if (!entry->m_started) {
            if (entry->m_delayLeft > seconds) {
                entry->m_delayLeft -= seconds;
                return;
            }
            // With 0.3 s of delay left and 0.5 s to spend, the entry starts now and plays the
            // other 0.2 s.
            seconds -= entry->m_delayLeft;
            entry->m_delayLeft = 0.0;
            entry->m_started = true;
            entry->m_onStart.Raise(*entry);
            m_onStart.Raise(*entry);
            if (track.changes != changes) return;
        }
        if (!Advance(track, *entry, seconds, changes)) return;
        StartNextQueued(track);
        if (track.changes != changes) return;
    }
}

bool AnimationState::Advance(Track& track, TrackEntry& entry, double& seconds, uint64_t changes) {
    const TrackEntry* next = track.queue.empty() ? nullptr : track.queue.front().get();
    const auto isDue = [&] {
        return next && entry.trackTime() >= next->m_startsAt - ClipPlayhead::kTimeTolerance;
    };
    const double scale = entry.m_timeScale;
    const double untilNext = next ? std::max(next->m_startsAt - entry.trackTime(), 0.0) : kNothingQueued;
    // The entry plays no further than the start of the next one, so the rest of the time can go
    // there.
    const double planned = std::min(seconds * scale, untilNext);
    double budget = planned;
    while (const auto step = entry.m_playhead.Advance(budget)) {
        Dispatch(entry, *step);
        if (track.changes != changes) return false;
        // If a looping clip's pass ends just when the next entry is due, this leaves before frame
        // 0 is entered again and its events are raised.
        if (isDue()) break;
    }
    if (!isDue()) return false;
    // What the next entry gets, back in state time.
    const double used = planned - budget;
    // At time scale 2, with 0.5 s to spend and the next entry 0.6 s of clip time away, 0.6 / 2 =
    // 0.3 s is used and 0.2 s is left.
    if (scale > 0.0) seconds = std::max(seconds - used / scale, 0.0);
    return true;
}

void AnimationState::Dispatch(TrackEntry& entry, const ClipPlayhead::Step& step) {
    if (step.what == ClipPlayhead::Happening::PassCompleted) {
        entry.m_onComplete.Raise(entry);
        m_onComplete.Raise(entry);
        return;
    }
    for (const ClipEvent& event : entry.m_playhead.clip()->events) {
        if (event.frame != step.frame) continue;
        entry.m_onEvent.Raise(entry, event);
        m_onEvent.Raise(entry, event);
        // The state's handlers still hear the event during which the entry ended; later events of
        // the same frame are dropped.
        if (entry.IsEnded()) return;
    }
}

void AnimationState::StartNextQueued(Track& track) {
    std::unique_ptr<TrackEntry> next = std::move(track.queue.front());
    track.queue.pop_front();
    // The new entry is in place before the old one's End handlers run. The counter stays as it is,
    // so UpdateTrack goes on with the new entry unless a handler changes the track.
    End(std::exchange(track.current, std::move(next)));
}

void AnimationState::End(std::unique_ptr<TrackEntry> entry) {
    TrackEntry& ended = *entry;
    // Stored before any handler runs, so the entry outlives changes they make to the track.
    // Growing the vector moves only the pointers, not the entry.
    m_retired.push_back(std::move(entry));
    ended.m_ended = true;
    ended.m_onEnd.Raise(ended);
    m_onEnd.Raise(ended);
    ended.Retire();
}

void AnimationState::DropQueue(Track& track) {
    for (std::unique_ptr<TrackEntry>& queued : track.queue) {
        // Queued entries have not started, so they are closed without an End event.
        queued->m_ended = true;
        queued->Retire();
        m_retired.push_back(std::move(queued));
    }
    track.queue.clear();
}

}  // namespace engine
