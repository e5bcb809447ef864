/*
 * Keeps a sequence's entries sorted by start time, along with the total length and the time of the
 * latest addition. Insert and InsertCallback go through Place, while Prepend and AppendInterval
 * adjust that shared state themselves.
 */
#include "engine/tween/SequenceTimeline.h"

#include <algorithm>

namespace engine {

void SequenceTimeline::Place(Entry entry) {
    entry.start = std::max(entry.start, 0.0f);
    m_lastPlacement = entry.start;
    m_duration = std::max(m_duration, entry.start + entry.length);
    // Finds the first entry that starts later, so a new entry goes after those already at its
    // time.
    auto after = std::upper_bound(m_entries.begin(), m_entries.end(), entry.start,
                                  [](float start, const Entry& e) { return start < e.start; });
    m_entries.insert(after, std::move(entry));
}

void SequenceTimeline::Insert(float atSeconds, TweenId tween, float lengthSeconds) {
    Place({atSeconds, std::max(lengthSeconds, 0.0f), tween, {}});
}

void SequenceTimeline::Prepend(TweenId tween, float lengthSeconds) {
    const float shift = std::max(lengthSeconds, 0.0f);
    for (Entry& entry : m_entries) entry.start += shift;
    m_duration += shift;
    // Before everything already at 0, unlike Insert(0, ...).
    m_entries.insert(m_entries.begin(), {0.0f, shift, tween, {}});
    m_lastPlacement = 0.0f;
}

void SequenceTimeline::InsertCallback(float atSeconds, std::function<void()> callback) {
    Place({atSeconds, 0.0f, {}, std::move(callback)});
}

// Adds no entry, only length: with a duration of 2, appending 0.5 gives 2.5 and a last placement
// of 2.
void SequenceTimeline::AppendInterval(float seconds) {
    m_lastPlacement = m_duration;
    m_duration += std::max(seconds, 0.0f);
}

}  // namespace engine
