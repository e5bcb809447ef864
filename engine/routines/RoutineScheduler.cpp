/*
 * Keeps a stack of routines for each started entry and resumes the top one when its wait is over.
 * Advance runs an entry until it yields a wait other than a nested routine, and Arm records what
 * that wait needs. In each phase ResumeWhere picks the entries whose wait belongs there and is
 * ready, and advances them. Retire only marks an entry as finished; Compact takes it off the list
 * after the pass.
 */
#include "engine/routines/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

namespace engine {

struct RoutineScheduler::Entry {
    RoutineId id = 0;
    RoutineOwner owner = 0;
    std::vector<Routine> stack;  // nested routines on top
    Wait::Kind waitKind = Wait::Kind::NextFrame;
    double deadline = 0.0;
    // Waits of the frame phase need a later frame than this one, so a wait of zero seconds still
    // lasts until the next frame.
    uint64_t armedFrame = 0;
    uint64_t targetStep = 0;  // fixed step or end-of-frame number it waits for
    std::function<bool()> condition;
    bool running = false;  // inside Advance right now
    bool finished = false;
};

namespace {

std::string DescribeFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return std::string("routine failed: ") + e.what();
    } catch (...) {
        return "routine failed with an unknown exception";
    }
}

}  // namespace

RoutineScheduler::RoutineScheduler() = default;
RoutineScheduler::~RoutineScheduler() = default;

RoutineId RoutineScheduler::Start(RoutineOwner owner, Routine routine, const RoutineClock& clock) {
    if (!routine.IsValid()) return 0;
    auto entry = std::make_unique<Entry>();
    entry->id = m_nextId++;
    entry->owner = owner;
    entry->stack.push_back(std::move(routine));
    // The entry lives on the heap, so this reference survives m_entries growing when the routine
    // starts others from within Advance.
    Entry& ref = *entry;
    m_entries.push_back(std::move(entry));
    m_byId.emplace(ref.id, &ref);
    ++m_countByOwner[owner];
    Advance(ref, clock);
    return ref.finished ? 0 : ref.id;
}

void RoutineScheduler::Stop(RoutineId id) {
    auto it = m_byId.find(id);
    if (it != m_byId.end()) Retire(*it->second);
}

void RoutineScheduler::StopAllOf(RoutineOwner owner) {
    auto count = m_countByOwner.find(owner);
    if (count == m_countByOwner.end() || count->second == 0) return;
    for (auto& entry : m_entries) {
        if (!entry->finished && entry->owner == owner) Retire(*entry);
    }
}

bool RoutineScheduler::IsRunning(RoutineId id) const { return m_byId.count(id) != 0; }

void RoutineScheduler::Retire(Entry& entry) {
    if (entry.finished) return;
    entry.finished = true;
    m_byId.erase(entry.id);
    auto count = m_countByOwner.find(entry.owner);
    if (count != m_countByOwner.end() && --count->second == 0) m_countByOwner.erase(count);
    // A running routine cannot free its own frame; Advance frees it when it yields.
    if (!entry.running) entry.stack.clear();
    m_needsCompaction = true;
}

void RoutineScheduler::Advance(Entry& entry, const RoutineClock& clock) {
    entry.running = true;
    while (!entry.finished && !entry.stack.empty()) {
        Routine& top = entry.stack.back();
        if (!top.MoveNext()) {
            // The failure is read before the pop because it lives in the promise of the frame that
            // pop_back destroys. A parent is not told of it and resumes as if the nested routine
            // had ended normally.
            if (top.Failure() && m_reportFailure) m_reportFailure(DescribeFailure(top.Failure()));
            entry.stack.pop_back();
            continue;  // the parent goes on at once
        }
        Wait wait = top.TakeCurrent();
        if (wait.kind() == Wait::Kind::Nested) {
            std::unique_ptr<Routine> nested = wait.TakeNested();
            // An empty nested routine is skipped and the parent resumes at once. The push may
            // reallocate the stack and leave `top` dangling, so the loop fetches it anew.
            if (nested && nested->IsValid()) entry.stack.push_back(std::move(*nested));
            continue;
        }
        Arm(entry, std::move(wait), clock);
        break;
    }
    entry.running = false;
    if (entry.stack.empty()) Retire(entry);
    // Frees the frames of a routine that was stopped while it ran, which Retire had to leave in
    // place.
    if (entry.finished) entry.stack.clear();
}

void RoutineScheduler::Arm(Entry& entry, Wait wait, const RoutineClock& clock) {
    entry.waitKind = wait.kind();
    entry.armedFrame = clock.frame;
    entry.condition = nullptr;
    switch (wait.kind()) {
        case Wait::Kind::GameSeconds:
            // A negative duration counts as zero: at gameTime 10, -2 seconds gives deadline 10 and
            // 1.5 seconds gives 11.5.
            entry.deadline = clock.gameTime + std::max(0.0f, wait.seconds());
            break;
        case Wait::Kind::RealSeconds:
            entry.deadline = clock.realTime + std::max(0.0f, wait.seconds());
            break;
        case Wait::Kind::FixedStep:
            // With 7 steps done the target is 8, which the next ResumeFixedStep reaches. A wait
            // armed inside a step's own pass therefore holds until the following step.
            entry.targetStep = m_fixedStepsDone + 1;
            break;
        case Wait::Kind::EndOfFrame:
            // Yielded during this frame's end-of-frame pass: wait for the next one.
            entry.targetStep = m_endOfFramesDone == clock.frame ? clock.frame + 1 : clock.frame;
            break;
        case Wait::Kind::Condition:
            entry.condition = wait.condition();
            break;
        default:
            break;
    }
}

bool RoutineScheduler::IsReady(const Entry& entry, const RoutineClock& clock) const {
    switch (entry.waitKind) {
        case Wait::Kind::NextFrame: return clock.frame > entry.armedFrame;
        case Wait::Kind::GameSeconds: return clock.frame > entry.armedFrame && clock.gameTime >= entry.deadline;
        case Wait::Kind::RealSeconds: return clock.frame > entry.armedFrame && clock.realTime >= entry.deadline;
        case Wait::Kind::Condition:
            // The frame test comes first, so the condition is not called in the frame that yielded
            // it. An empty condition counts as met.
            return clock.frame > entry.armedFrame && (!entry.condition || entry.condition());
        case Wait::Kind::FixedStep: return m_fixedStepsDone >= entry.targetStep;
        case Wait::Kind::EndOfFrame: return clock.frame >= entry.targetStep;
        default: return false;
    }
}

void RoutineScheduler::ResumeWhere(Wait::Kind phase, const RoutineClock& clock) {
    auto inPhase = [phase](Wait::Kind kind) {
        if (phase == Wait::Kind::FixedStep || phase == Wait::Kind::EndOfFrame) return kind == phase;
        return kind != Wait::Kind::FixedStep && kind != Wait::Kind::EndOfFrame;
    };
    // Routines started during the pass wait for their own next phase.
    const size_t count = m_entries.size();
    // Indexing still works when a routine calls Start and m_entries grows during the pass;
    // iterators would be invalidated.
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = *m_entries[i];
        if (entry.finished || !inPhase(entry.waitKind) || !IsReady(entry, clock)) continue;
        Advance(entry, clock);
    }
    Compact();
}

void RoutineScheduler::ResumeFixedStep(const RoutineClock& clock) {
    // Counted before the pass, so that waits targeting this step are ready in it.
    ++m_fixedStepsDone;
    ResumeWhere(Wait::Kind::FixedStep, clock);
}

void RoutineScheduler::ResumeFrame(const RoutineClock& clock) { ResumeWhere(Wait::Kind::NextFrame, clock); }

void RoutineScheduler::ResumeEndOfFrame(const RoutineClock& clock) {
    // Set before the pass so that Arm can tell the two cases apart: a wait armed earlier in frame
    // 5 targets 5, one armed during this pass targets 6.
    m_endOfFramesDone = clock.frame;
    ResumeWhere(Wait::Kind::EndOfFrame, clock);
}

void RoutineScheduler::Compact() {
    if (!m_needsCompaction) return;
    m_needsCompaction = false;
    std::erase_if(m_entries, [](const std::unique_ptr<Entry>& entry) { return entry->finished && !entry->running; });
}

}  // namespace engine
