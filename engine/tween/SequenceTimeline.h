#pragma once

#include <functional>
#include <vector>

#include "engine/tween/TweenId.h"

namespace engine {

// The layout of a sequence: tweens and callbacks placed at times (seconds from the
// sequence's start), kept ordered by start time, equal times in the order added.
class SequenceTimeline final {
public:
    struct Entry {
        float start = 0.0f;
        float length = 0.0f;  // the tween's delay plus all its loops; 0 for a callback
        TweenId tween;        // null for a callback
        std::function<void()> callback;

        bool IsCallback() const { return tween.IsNull(); }
    };

    void Insert(float atSeconds, TweenId tween, float lengthSeconds);
    // Puts the tween at 0 and moves everything else later by its length.
    void Prepend(TweenId tween, float lengthSeconds);
    void InsertCallback(float atSeconds, std::function<void()> callback);
    void AppendInterval(float seconds);

    const std::vector<Entry>& Entries() const { return m_entries; }
    float Duration() const { return m_duration; }
    // Where the last tween, callback or interval was placed; Join puts the next one there.
    float LastPlacement() const { return m_lastPlacement; }

private:
    void Place(Entry entry);

    std::vector<Entry> m_entries;
    float m_duration = 0.0f;
    float m_lastPlacement = 0.0f;
};

}  // namespace engine
