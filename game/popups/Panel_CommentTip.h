/*
 * Declares a window that supplies its own animations through Qir_IWindowAnimate, while its setup
 * goes through the Qir_AWindow overrides.
 */
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Handle.h"
#include "framework/windows/Qir_AWindow.h"
#include "framework/windows/Qir_IWindowAnimate.h"

namespace engine {
// Declaring these names is enough for the handles and references below; the .cpp includes the full
// types it calls into.
class Button;
class ComponentRegistry;
class GameObject;
}  // namespace engine

namespace hushvale {

// After a rating below full: offers to write the support an e-mail, or later.
class Panel_CommentTip final : public framework::Qir_AWindow, public framework::Qir_IWindowAnimate {
public:
    static constexpr std::string_view kUIResPath = "UI/Prefabs/Panel_Comment/Panel_CommentTip";

    static void Register(engine::ComponentRegistry& registry);

    void EnterAnimation(const framework::Qir_WindowParamPtr& showData, std::function<void()> onComplete) override;
    void ExitAnimation(const framework::Qir_WindowParamPtr& hideData, std::function<void()> onComplete) override;

protected:
    void OnInitProperty(framework::UIWindowProperty& property) override;
    void OnInit() override;

private:
    void OnOkBtnClick();

    // The handles are filled by name through Register, so a renamed field must be changed there
    // and in the template too.
    engine::Handle<engine::GameObject> bg;
    engine::Handle<engine::Button> closeBtn;
    engine::Handle<engine::Button> laterBtn;
    engine::Handle<engine::Button> okBtn;
};

}  // namespace hushvale
