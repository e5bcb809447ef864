#include "game/popups/Panel_Tip.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace hushvale {

void Panel_Tip::Register(engine::ComponentRegistry& registry) {
    registry.Register<Panel_Tip>("Panel_Tip")
        .Field("tipObj", &Panel_Tip::tipObj)
        .Field("tipText", &Panel_Tip::tipText);
}

engine::GameObject* Panel_Tip::TipObj() const {
    return tipObj.Get();
}

engine::Text* Panel_Tip::TipText() const {
    return tipText.Get();
}

void Panel_Tip::OnInitProperty(framework::UIWindowProperty& property) {
    // Above the settings window too (Top), whose links fall back to a tip with the address:
    // a banner drawn under the window that raised it tells the player nothing.
    property.windowType = framework::UIWindowType::Top2;
    // It stays shown between tips; the back key belongs to the dialog under it.
    property.allowBecomeTopWindow = false;
}

void Panel_Tip::OnInit() {
    if (engine::GameObject* banner = tipObj.Get()) banner->SetActive(false);
}

void Panel_Tip::ShowTip(std::string_view content, int second) {
    engine::GameObject* banner = tipObj.Get();
    if (!banner) return;
    banner->SetActive(true);
    myTipSq.Kill();  // the earlier tip's end never runs
    engine::Transform& body = banner->transform();
    // A tip killed in mid-pulse leaves the scale between 0.9 and 1, so each tip starts again from
    // full size.
    body.SetLocalScale(engine::Vector3::One());
    myTipSq = engine::Tween::NewSequence();
    // With second = 2 the banner lasts 0.1 + 0.1 + 2 = 2.2 seconds of game time; a negative second
    // counts as 0, leaving just the 0.2 second pulse.
    myTipSq.SetTarget(*banner)
        .Append(engine::Tween::Scale(body, kPulseScale, kPulseSeconds))
        .Append(engine::Tween::Scale(body, engine::Vector3::One(), kPulseSeconds))
        .AppendInterval(static_cast<float>(std::max(second, 0)));
    myTipSq.OnComplete([this] { EndTip(); });
    if (engine::Text* text = tipText.Get()) text->SetText(std::string(content));
}

void Panel_Tip::EndTip() {
    myTipSq = {};
    if (engine::GameObject* banner = tipObj.Get()) {
        banner->transform().SetLocalScale(engine::Vector3::One());
        banner->SetActive(false);
    }
}

}  // namespace hushvale
