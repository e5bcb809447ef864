#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

namespace framework {

class Qir_UIEventListener;

// A two-state switch: enabled shows one target and hides the other and colours the
// title one way; disabled the reverse. With click checking on, a click on its object
// flips it and reports the new state.
class QirBtnTargetEnableCtr final : public engine::Component {
public:
    struct TitleInfo {
        engine::Handle<engine::Text> titleLabel;
        engine::Color enableTextColor = engine::Color::White();
        engine::Color disableTextColor = engine::Color::White();
    };

    void SetTargets(engine::GameObject* enableTarget, engine::GameObject* disableTarget) {
        m_enableTarget = enableTarget;
        m_disableTarget = disableTarget;
    }
    void SetTitleInfo(const TitleInfo& info) { m_titleInfo = info; }

    bool IsTargetEnable() const { return m_IsEnable; }
    // A change shows the new state; it does not report it.
    void SetIsTargetEnable(bool enable);
    bool CheckClick() const { return m_CheckClick; }
    void SetCheckClick(bool check);
    // Shows the state, after flipping it (and reporting the new one) when `changeState`.
    void CheckState(bool changeState);
    // Listens for clicks through a Qir_UIEventListener on its object while click checking
    // is on, and removes that listener while it is off.
    void ResetClickCheck();

    engine::Event<bool>& onStateChanged() { return m_onStateChanged; }

protected:
    void Start() override { ResetClickCheck(); }

private:
    void OnClick();

    engine::Handle<engine::GameObject> m_enableTarget;
    engine::Handle<engine::GameObject> m_disableTarget;
    TitleInfo m_titleInfo;
    bool m_CheckClick = false;
    bool m_IsEnable = false;
    engine::Handle<Qir_UIEventListener> m_EventListener;
    engine::Connection m_clickConnection;
    engine::Event<bool> m_onStateChanged;
};

}  // namespace framework
