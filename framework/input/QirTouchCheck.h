#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "framework/input/TouchInfo.h"

namespace framework {

// Follows one touch on the screen at a time (the mouse counts as a touch): the first
// that begins, outside the UI when ignoredOnUI is set, until it lifts. Reports its
// begin frame, every later frame, and its end.
class QirTouchCheck final : public engine::Component {
public:
    static constexpr const char* kDetectorName = "[TouchDetector]";

    // The shared tracker; null until CreateMain made it.
    static QirTouchCheck* main() { return s_main.Get(); }
    // The shared tracker on a hidden object that survives scene loads, made once.
    static QirTouchCheck* CreateMain();

    bool ignoredOnUI() const { return m_ignoredOnUI; }
    void SetIgnoredOnUI(bool ignored) { m_ignoredOnUI = ignored; }
    bool HasTouch() const { return m_HasTouched; }
    // False while no touch is tracked.
    bool GetTouchInfo(TouchInfo& info) const;
    // Reports the end of the tracked touch at once and lets it go.
    void ForceEndTouch();

    engine::Event<const TouchInfo&>& onTouchBegin() { return m_onTouchBegin; }
    engine::Event<const TouchInfo&>& onTouchStay() { return m_onTouchStay; }
    engine::Event<const TouchInfo&>& onTouchEnd() { return m_onTouchEnd; }

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Track();
    void Report();
    void ReportEnd();
    void BeginTracking(int fingerId, engine::Vector2 position);
    TouchInfo CurrentInfo() const;

    static inline engine::Handle<QirTouchCheck> s_main;

    bool m_ignoredOnUI = true;
    bool m_HasTouched = false;
    int m_currentTouch = 0;  // the tracked finger
    bool m_IsFirstPos = true;
    engine::Vector2 m_FirstPos;
    engine::Vector2 m_PreviousPos;
    engine::Vector2 m_CurrentPos;
    bool m_IsInCallingEnd = false;
    engine::Event<const TouchInfo&> m_onTouchBegin;
    engine::Event<const TouchInfo&> m_onTouchStay;
    engine::Event<const TouchInfo&> m_onTouchEnd;
};

}  // namespace framework
