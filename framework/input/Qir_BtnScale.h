#pragma once

#include "engine/core/Vector3.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"  // a kept handle needs it complete
#include "engine/ui/Button.h"

namespace engine {
class RectTransform;
}

namespace framework {

// A button that shrinks while pressed and clicks at most once per release of the
// pointer that pressed it; other pointers are ignored while it is held. With the click
// interval on, each click cools it down (Qir_BtnControl). The press scale runs on real
// time, like the button's tint, so it also works over a paused game.
class Qir_BtnScale final : public engine::Button {
public:
    static constexpr float kDefaultClickScale = 0.9f;
    static constexpr float kDefaultClickInterval = 0.2f;   // seconds
    static constexpr float kDefaultClickTweenTime = 0.2f;  // seconds

    void Show() { gameObject().SetActive(true); }
    void Hide() { gameObject().SetActive(false); }

    bool isTouch() const { return m_isTouch; }
    float clickScale() const { return m_clickScale; }
    void SetClickScale(float scale) { m_clickScale = scale; }
    float clickInterval() const { return m_clickInterval; }
    void SetClickInterval(float seconds) { m_clickInterval = seconds; }
    bool clickIntervalEnable() const { return m_clickIntervalEnable; }
    void SetClickIntervalEnable(bool enable) { m_clickIntervalEnable = enable; }
    float clickTweenTime() const { return m_clickTweenTime; }
    void SetClickTweenTime(float seconds) { m_clickTweenTime = seconds; }
    bool tweenerEnable() const { return m_tweenerEnable; }
    void SetTweenerEnable(bool enable) { m_tweenerEnable = enable; }
    engine::RectTransform* rectTransform() const;
    // The scale it rests at, taken when it was created.
    engine::Vector3 originScale() const { return m_originScale; }

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    void OnPointerClick(engine::PointerEventData& event) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void StartTouch();
    void EndTouch();
    void StopTweens();

    int m_pointerId = 0;
    bool m_isTouch = false;
    float m_clickScale = kDefaultClickScale;
    float m_clickInterval = kDefaultClickInterval;
    bool m_clickIntervalEnable = false;
    float m_clickTweenTime = kDefaultClickTweenTime;
    bool m_tweenerEnable = true;
    bool m_isCanTriggerClickEvent = false;
    engine::TweenHandle m_pointerDownTweener;
    engine::TweenHandle m_pointerUpTweener;
    engine::Vector3 m_originScale = engine::Vector3::One();
};

}  // namespace framework
