/*
 * Keeps two skill buttons over the ghost and mirrors its cooldowns. While shown, the window is
 * registered as an observer of the ghost: each reported position moves the button group, and
 * OnFrame redraws the cooldowns from the ghost. A tap goes to the ghost's UseSkill, which decides
 * whether the skill fires. Observe pairs a registration with its removal, and m_observed remembers
 * which ghost was registered with.
 */
#include "game/ghost_screens/Panel_GhostSkill.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ghosts/MainGhostController.h"
#include "game/hud/CooldownMask.h"
#include "game/hud/ImgStateCtr.h"
#include "game/match/GameMain.h"
#include "game/popups/PopupButton.h"

namespace hushvale {
namespace {

constexpr std::string_view kSkillSound = "CommonSelect #1";
// Setup and redraw loop over this list, and ButtonOf gives the right button to everything that is
// not Crazy, so a third skill here would share Shock's button.
constexpr GhostSkill kSkills[] = {GhostSkill::Crazy, GhostSkill::Shock};

MainGhostController* Ghost() {
    const GameMain* match = GameMain::InstanceNotAutoCreate();
    return match ? match->MineGhostController() : nullptr;
}

}  // namespace

void Panel_GhostSkill::Register(engine::ComponentRegistry& registry) {
    registry.Register<Panel_GhostSkill>("Panel_GhostSkill")
        .Field("skillLeftBtn", &Panel_GhostSkill::skillLeftBtn)
        .Field("skillRightBtn", &Panel_GhostSkill::skillRightBtn)
        .Field("skillLeftCtr", &Panel_GhostSkill::skillLeftCtr)
        .Field("skillRightCtr", &Panel_GhostSkill::skillRightCtr)
        .Field("skillLeftMask", &Panel_GhostSkill::skillLeftMask)
        .Field("skillRightMask", &Panel_GhostSkill::skillRightMask)
        .Field("skillRootTrans", &Panel_GhostSkill::skillRootTrans);
}

// The buttons ride along with the ghost; the back key stays with the windows under them.
void Panel_GhostSkill::OnInitProperty(framework::UIWindowProperty& property) {
    property.windowType = framework::UIWindowType::Normal;
    property.bgMaskMode = framework::UIWindowBgMaskMode::None;
    property.allowBecomeTopWindow = false;
    property.navigatesByKeys = false;  // the arrows and the stick steer the ghost
}

void Panel_GhostSkill::OnInit() {
    for (GhostSkill skill : kSkills)
        PopupButton::Bind(*this, ButtonOf(skill).button.Get(), kSkillSound,
                          [this, skill] { OnClickSkill(skill); });
}

// The result holds references to this window's own handles, so use it at once and do not keep it
// past the window.
Panel_GhostSkill::SkillButton Panel_GhostSkill::ButtonOf(GhostSkill skill) const {
    if (skill == GhostSkill::Crazy) return {skillLeftBtn, skillLeftCtr, skillLeftMask};
    return {skillRightBtn, skillRightCtr, skillRightMask};
}

// The group waits for the ghost's first step, so it never shows where the ghost is not.
void Panel_GhostSkill::OnBeforeShow(const framework::Qir_WindowParamPtr&) {
    for (GhostSkill skill : kSkills) {
        const SkillButton parts = ButtonOf(skill);
        if (engine::Button* button = parts.button.Get()) button->gameObject().SetActive(true);
        ShowCooldown(skill, nullptr);
    }
    if (engine::GameObject* group = skillRootTrans.Get()) group->SetActive(false);
    // Registration comes after the group is hidden, so a position reported from now on shows it;
    // hiding it afterwards could undo the first report.
    Observe(true);
}

void Panel_GhostSkill::OnAfterHide(const framework::Qir_WindowParamPtr&) {
    Observe(false);
}

void Panel_GhostSkill::OnWindowDestroyed() {
    // A window destroyed while shown must still leave the ghost's observers. After a hide this
    // does nothing, as m_observed is already empty.
    Observe(false);
}

void Panel_GhostSkill::Observe(bool observe) {
    // The ghost registered with is the one to leave, even if Ghost() now returns another; leaving
    // first also keeps repeated shows from registering twice.
    if (MainGhostController* observed = m_observed.Get()) observed->UnregisterObserve(*this);
    m_observed.Reset();
    MainGhostController* ghost = observe ? Ghost() : nullptr;
    if (!ghost) return;
    ghost->RegisterObserve(*this);
    m_observed = engine::Handle<MainGhostController>(ghost);
}

void Panel_GhostSkill::OnPositionChange(engine::Vector3 newpos) {
    engine::GameObject* group = skillRootTrans.Get();
    const engine::Camera* camera = engine::Camera::Main(scene());
    if (!group || !camera) return;
    if (!group->activeSelf()) group->SetActive(true);
    // The interface's world space is the screen's pixels.
    group->transform().SetPosition(engine::Vector3(camera->WorldToScreen(newpos)));
}

bool Panel_GhostSkill::AreButtonsShown() const {
    const engine::GameObject* group = skillRootTrans.Get();
    return group && group->activeSelf();
}

void Panel_GhostSkill::OnClickSkill(GhostSkill skill) {
    MainGhostController* ghost = Ghost();
    const GameMain* match = GameMain::InstanceNotAutoCreate();
    if (!ghost || (match && match->IsManControl())) return;
    // Drawn at once on success, without waiting for the next OnFrame; a refused skill changes
    // nothing.
    if (ghost->UseSkill(skill)) ShowCooldown(skill, ghost);
}

void Panel_GhostSkill::OnFrame() {
    const MainGhostController* ghost = Ghost();
    for (GhostSkill skill : kSkills) ShowCooldown(skill, ghost);
}

void Panel_GhostSkill::ShowCooldown(GhostSkill skill, const MainGhostController* ghost) {
    const float fill = ghost ? ghost->SkillCooldown(skill).Fill() : 0.0f;
    const SkillButton parts = ButtonOf(skill);
    CooldownMask::Show(parts.button.Get(), parts.mask.Get(), fill);
    // A fill above zero is a running cooldown: 0.5 wants the state false, 0 wants it true. This
    // runs each frame, so SetState is called only when the state differs.
    if (ImgStateCtr* state = parts.state.Get(); state && state->State() != (fill <= 0.0f))
        state->SetState(fill <= 0.0f);
}

}  // namespace hushvale
