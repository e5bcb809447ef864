/*
 * Spins an image for as long as the window is shown, with the show and hide hooks both going
 * through ShowLoading.
 */
#include "game/popups/Panel_NetLoading.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenTiming.h"
#include "engine/ui/Image.h"

namespace hushvale {

namespace {
constexpr engine::Vector3 kFullTurn{0.0f, 0.0f, 360.0f};
}

void Panel_NetLoading::Register(engine::ComponentRegistry& registry) {
    registry.Register<Panel_NetLoading>("Panel_NetLoading")
        .Field("m_loadingImg", &Panel_NetLoading::m_loadingImg);
}

engine::Image* Panel_NetLoading::LoadingImg() const {
    return m_loadingImg.Get();
}

void Panel_NetLoading::OnInitProperty(framework::UIWindowProperty& property) {
    property.windowType = framework::UIWindowType::Top3;
    property.bgMaskMode = framework::UIWindowBgMaskMode::Normal;
}

void Panel_NetLoading::OnBeforeShow(const framework::Qir_WindowParamPtr& /*showData*/) {
    ShowLoading(true);
}

void Panel_NetLoading::OnBeforeHide(const framework::Qir_WindowParamPtr& /*hideData*/) {
    ShowLoading(false);
}

// Can be called repeatedly in either state; without a live image it does nothing.
void Panel_NetLoading::ShowLoading(bool active) {
    engine::Image* spinner = m_loadingImg.Get();
    if (!spinner) return;
    engine::Transform& turning = spinner->transform();
    spinner->gameObject().SetActive(active);
    // The turn is endless and would not finish by itself, so hiding has to kill it. Killing it
    // before a new start also keeps two turns from running on one transform.
    engine::Tween::KillTweensOf(turning);
    if (!active) return;
    // Each loop goes from 0 to 360 degrees around z in one second. Both ends look the same, so the
    // restart shows no jump, and linear easing keeps the speed even across it.
    turning.SetLocalEulerAngles(engine::Vector3::Zero());
    // Real time: a wait can come over a paused match, and a frozen spinner reads as a hang.
    engine::Tween::LocalRotate(turning, kFullTurn, kTurnSeconds, engine::RotateMode::Beyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(engine::TweenTiming::kEndless, engine::LoopType::Restart)
        .SetUnscaledTime();
}

}  // namespace hushvale
