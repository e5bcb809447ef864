/*
 * Forwards each call to the tween's record, which is looked up again by id every time instead of
 * being kept. Settings write straight into the record and take effect when playback next reads
 * them, while the controls go through TweenManager, which refuses them for tweens inside a
 * sequence. Settings that shape the start values or the length pass through RecordBeforeStart
 * first. When the lookup finds nothing, setters and controls do nothing and queries answer false
 * or zero.
 */
#include "engine/tween/TweenHandle.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

TweenHandle::TweenHandle(TweenManager& manager, TweenId id) : m_manager(&manager), m_id(id) {}

// Null once the manager is gone or its pool no longer finds the id. Fetch it afresh in each call,
// since a callback may have released the record in between.
TweenRecord* TweenHandle::Record() const {
    TweenManager* manager = Manager();
    return manager ? manager->Find(m_id) : nullptr;
}

// Null has two causes: a dead tween, which is silent, and a live one that has started or has a
// parent, which is logged under the `setting` name. The limit matters because CaptureValues reads
// the relative and from flags only at the start, and Adopt measures a child's length only once.
TweenRecord* TweenHandle::RecordBeforeStart(const char* setting) const {
    TweenRecord* record = Record();
    if (record && (record->started || !record->IsTopLevel())) {
        Log::Warning(std::string("Tween: ") + setting +
                     " ignored: set it before the tween starts or joins a sequence");
        return nullptr;
    }
    return record;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (TweenRecord* record = Record())
        record->timing.ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (TweenRecord* record = RecordBeforeStart("SetDelay"))
        record->delay = std::max(seconds, 0.0f);
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    if (TweenRecord* record = RecordBeforeStart("SetLoops")) {
        record->timing.SetLoops(count, type);
    }
    return *this;
}

// Update picks the clock for top-level tweens only, so on a child this has no effect: its
// sequence's clock moves it.
TweenHandle& TweenHandle::SetUnscaledTime(bool unscaled) {
    if (TweenRecord* record = Record())
        record->unscaledTime = unscaled;
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    if (TweenRecord* record = RecordBeforeStart("SetRelative"))
        record->relative = relative;
    return *this;
}

TweenHandle& TweenHandle::From() {
    if (TweenRecord* record = RecordBeforeStart("From"))
        record->from = true;
    return *this;
}

// Read only at the moment of completion, so turning it on for an already complete tween does not
// remove it.
TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
    if (TweenRecord* record = Record())
        record->autoKill = autoKill;
    return *this;
}

TweenHandle& TweenHandle::OnStart(std::function<void()> callback) {
    if (TweenRecord* record = Record())
        record->onStart = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    if (TweenRecord* record = Record())
        record->onUpdate = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnStepComplete(std::function<void()> callback) {
    if (TweenRecord* record = Record())
        record->onStepComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (TweenRecord* record = Record())
        record->onComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnKill(std::function<void()> callback) {
    if (TweenRecord* record = Record())
        record->onKill = std::move(callback);
    return *this;
}

void TweenHandle::Play() {
    if (TweenManager* manager = Manager())
        manager->SetPlaying(m_id, true);
}

void TweenHandle::Pause() {
    if (TweenManager* manager = Manager())
        manager->SetPlaying(m_id, false);
}

void TweenHandle::Restart() {
    if (TweenManager* manager = Manager())
        manager->Restart(m_id);
}

void TweenHandle::Rewind() {
    if (TweenManager* manager = Manager())
        manager->Rewind(m_id);
}

void TweenHandle::Complete() {
    if (TweenManager* manager = Manager())
        manager->Complete(m_id);
}

void TweenHandle::Kill(bool complete) {
    if (TweenManager* manager = Manager())
        manager->Kill(m_id, complete);
}

bool TweenHandle::IsActive() const {
    return Record() != nullptr;
}

bool TweenHandle::IsPlaying() const {
    const TweenRecord* record = Record();
    return record && record->playing && !record->complete;
}

bool TweenHandle::IsComplete() const {
    const TweenRecord* record = Record();
    return record && record->complete;
}

float TweenHandle::Elapsed(bool includeLoops) const {
    const TweenRecord* record = Record();
    if (!record)
        return 0.0f;
    if (includeLoops)
        return static_cast<float>(record->elapsed);
    const TweenTiming& timing = record->timing;
    // Whole loops are taken off in double before narrowing to float: with a 2 second loop and 5
    // seconds elapsed, loop 2 is running and 1 second of it has played.
    const int64_t loop = timing.LoopAt(record->elapsed);
    return static_cast<float>(record->elapsed - static_cast<double>(loop) * timing.duration());
}

float TweenHandle::Duration(bool includeLoops) const {
    const TweenRecord* record = Record();
    if (!record)
        return 0.0f;
    return includeLoops ? static_cast<float>(record->timing.FullDuration()) : record->timing.duration();
}

}  // namespace engine
