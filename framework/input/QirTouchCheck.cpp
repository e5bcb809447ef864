/*
 * Tracks a single touch and raises begin, stay and end events for it. Each Update first runs
 * Track, which refreshes or ends the held touch and may pick a new one, then Report, which raises
 * begin or stay from the state Track left. m_HasTouched decides whether the position fields mean
 * anything; an ending touch is reported before it is cleared, so end listeners still see its last
 * tracked data.
 */
#include "framework/input/QirTouchCheck.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"

namespace framework {
namespace {

bool IsAvailable(engine::TouchPhase phase) {
    return phase == engine::TouchPhase::Began || phase == engine::TouchPhase::Moved ||
           phase == engine::TouchPhase::Stationary;
}

}  // namespace

QirTouchCheck* QirTouchCheck::CreateMain() {
    if (QirTouchCheck* existing = main()) return existing;
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return nullptr;
    engine::GameObject& host = engine->scene().CreateGameObject(kDetectorName);
    engine->scene().KeepAcrossLoads(host);
    s_main = host.AddComponent<QirTouchCheck>();
    return s_main.Get();
}

bool QirTouchCheck::GetTouchInfo(TouchInfo& info) const {
    if (!m_HasTouched) return false;
    info = CurrentInfo();
    return true;
}

TouchInfo QirTouchCheck::CurrentInfo() const {
    TouchInfo info;
    info.currentPoint = m_CurrentPos;
    info.previousPoint = m_PreviousPos;
    info.isFirstPoint = m_IsFirstPos;
    info.firstPoint = m_FirstPos;
    // The first frame never counts as a move. Later, a step of 0.03 pixels squares to 0.0009 and
    // is no move, while 0.04 gives 0.0016 and is one.
    info.isMoved =
        !m_IsFirstPos && (m_CurrentPos - m_PreviousPos).SqrLength() > TouchInfo::kMinMoveSqrDistance;
    return info;
}

void QirTouchCheck::Update() {
    Track();
    Report();
}

void QirTouchCheck::Track() {
    const engine::Input& input = engine::Input::Of(engine());
    if (m_HasTouched) {
        const engine::Touch* touch = input.FindTouch(m_currentTouch);
        if (!touch || !IsAvailable(touch->phase)) {
            // Raised while m_HasTouched is still true, because ReportEnd does nothing without a
            // touch. Control then falls through to the loop, so another finger can take over in
            // the same frame.
            ReportEnd();
            m_HasTouched = false;
        } else {
            m_IsFirstPos = false;
            m_PreviousPos = m_CurrentPos;
            m_CurrentPos = touch->position;
            return;
        }
    }
    for (const engine::Touch& touch : input.touches()) {
        // A finger skipped below for being over the UI is not picked up when it later slides off,
        // as its phase is then no longer Began.
        if (touch.phase != engine::TouchPhase::Began) continue;
        if (m_ignoredOnUI && input.IsPointerOverUi(touch.fingerId)) continue;
        BeginTracking(touch.fingerId, touch.position);
        return;
    }
}

void QirTouchCheck::BeginTracking(int fingerId, engine::Vector2 position) {
    m_HasTouched = true;
    m_currentTouch = fingerId;
    m_IsFirstPos = true;
    m_FirstPos = m_PreviousPos = m_CurrentPos = position;
}

void QirTouchCheck::Report() {
    if (!m_HasTouched) return;
    const TouchInfo info = CurrentInfo();
    if (m_IsFirstPos) {
        m_onTouchBegin.Raise(info);
    } else {
        m_onTouchStay.Raise(info);
    }
}

void QirTouchCheck::ReportEnd() {
    // The flag stops an end listener that calls ForceEndTouch from raising the event again.
    if (m_IsInCallingEnd || !m_HasTouched) return;
    m_IsInCallingEnd = true;
    m_onTouchEnd.Raise(CurrentInfo());
    m_IsInCallingEnd = false;
}

void QirTouchCheck::ForceEndTouch() {
    if (!m_HasTouched || m_IsInCallingEnd) return;
    ReportEnd();
    m_HasTouched = false;
}

void QirTouchCheck::OnDisable() {
    m_HasTouched = false;
}

void QirTouchCheck::OnDestroy() {
    m_onTouchBegin.Clear();
    m_onTouchStay.Clear();
    m_onTouchEnd.Clear();
}

}  // namespace framework
