#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "framework/windows/Qir_AWindow.h"
#include "game/ghosts/GhostSkill.h"
#include "game/ghosts/IObserveTrans.h"

namespace engine {
class Button;
class ComponentRegistry;
class GameObject;
class Image;
}  // namespace engine

namespace hushvale {

class ImgStateCtr;
class MainGhostController;

// The ghost's two skill buttons, berserk on the left and shock on the right, which follow the
// ghost on screen and show their cooldown as a draining mask. The cooldowns are the ghost's;
// the buttons only draw them, so a skill fired any other way shows too.
class Panel_GhostSkill final : public framework::Qir_AWindow, public IObserveTrans {
public:
    static constexpr std::string_view kUIResPath = "UI/Prefabs/Panel_GhostSkill/Panel_GhostSkill";

    static void Register(engine::ComponentRegistry& registry);

    void OnClickSkill(GhostSkill skill);
    void OnPositionChange(engine::Vector3 newpos) override;
    bool AreButtonsShown() const;

protected:
    void OnInitProperty(framework::UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const framework::Qir_WindowParamPtr& showData) override;
    void OnAfterHide(const framework::Qir_WindowParamPtr& hideData) override;
    void OnFrame() override;
    void OnWindowDestroyed() override;

private:
    struct SkillButton {
        const engine::Handle<engine::Button>& button;
        const engine::Handle<ImgStateCtr>& state;
        const engine::Handle<engine::Image>& mask;
    };
    SkillButton ButtonOf(GhostSkill skill) const;
    void ShowCooldown(GhostSkill skill, const MainGhostController* ghost);
    void Observe(bool observe);

    engine::Handle<engine::Button> skillLeftBtn;
    engine::Handle<engine::Button> skillRightBtn;
    engine::Handle<ImgStateCtr> skillLeftCtr;
    engine::Handle<ImgStateCtr> skillRightCtr;
    engine::Handle<engine::Image> skillLeftMask;
    engine::Handle<engine::Image> skillRightMask;
    engine::Handle<engine::GameObject> skillRootTrans;
    engine::Handle<MainGhostController> m_observed;
};

}  // namespace hushvale
