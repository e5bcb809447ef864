#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/routines/Routine.h"

namespace engine {

// The clock a scheduler reads; the engine fills it each frame.
struct RoutineClock {
    double gameTime = 0.0;  // scaled seconds since start
    double realTime = 0.0;  // unscaled seconds since start
    uint64_t frame = 0;
};

using RoutineId = uint64_t;   // 0 is "no routine"
using RoutineOwner = uint64_t;  // whatever the caller uses to name owners; 0 is "no owner"

// Runs routines for owners. A routine runs from Start() to its first wait at once,
// then resumes in the phase its wait names. Stopping takes effect at once for a
// suspended routine and at its next wait for the one that is running.
class RoutineScheduler final {
public:
    using FailureReporter = std::function<void(std::string_view)>;

    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    void SetFailureReporter(FailureReporter reporter) { m_reportFailure = std::move(reporter); }

    // Answers 0 when the routine is invalid or ends before its first wait.
    RoutineId Start(RoutineOwner owner, Routine routine, const RoutineClock& clock);
    void Stop(RoutineId id);
    void StopAllOf(RoutineOwner owner);
    bool IsRunning(RoutineId id) const;
    size_t RunningCount() const { return m_byId.size(); }

    // Frame phases, in frame order.
    void ResumeFixedStep(const RoutineClock& clock);
    void ResumeFrame(const RoutineClock& clock);
    void ResumeEndOfFrame(const RoutineClock& clock);

private:
    struct Entry;

    void Advance(Entry& entry, const RoutineClock& clock);
    void Arm(Entry& entry, Wait wait, const RoutineClock& clock);
    bool IsReady(const Entry& entry, const RoutineClock& clock) const;
    void ResumeWhere(Wait::Kind phase, const RoutineClock& clock);
    void Retire(Entry& entry);
    void Compact();

    std::vector<std::unique_ptr<Entry>> m_entries;
    std::unordered_map<RoutineId, Entry*> m_byId;
    std::unordered_map<RoutineOwner, int> m_countByOwner;
    RoutineId m_nextId = 1;
    uint64_t m_fixedStepsDone = 0;
    uint64_t m_endOfFramesDone = 0;  // frame number of the last end-of-frame pass
    bool m_needsCompaction = false;
    FailureReporter m_reportFailure;
};

}  // namespace engine
