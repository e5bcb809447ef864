/*
 * Switches one list entry between its locked and its open button and runs the action given for its
 * current stage. Awake subscribes to both buttons once, while SetData may be called again for each
 * reuse and only replaces the state, the label and the action.
 */
#include "game/menus/StageButton.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/audio/QirMusicDefine.h"
#include "game/menus/MenuServices.h"
#include "game/presentation/SetShown.h"

namespace hushvale {
namespace {

void SetText(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (engine::Text* shown = label.Get()) shown->SetText(text);
}

}  // namespace

void StageButton::Register(engine::ComponentRegistry& registry) {
    registry.Register<StageButton>("StageButton")
        .Field("lockButton", &StageButton::lockButton)
        .Field("lockText", &StageButton::lockText)
        .Field("unLockButton", &StageButton::unLockButton)
        .Field("unLockText1", &StageButton::unLockText1)
        .Field("unLockText2", &StageButton::unLockText2);
}

// Subscribing here and not in SetData keeps a reused button from collecting one more handler per
// use. The flag records which of the two buttons was pressed.
void StageButton::Awake() {
    if (engine::Button* locked = lockButton.Get())
        locked->onClick().Subscribe(*this, [this] { OnClick(true); });
    if (engine::Button* open = unLockButton.Get())
        open->onClick().Subscribe(*this, [this] { OnClick(false); });
}

void StageButton::SetData(const std::string& text, bool isLock, std::function<void()> callBack) {
    m_isLock = isLock;
    m_callBack = std::move(callBack);
    SetShown(lockButton, isLock);
    SetShown(unLockButton, !isLock);
    if (isLock) {
        SetText(lockText, text);
    } else {
        // The open button carries the same caption in two labels, so both must change together or
        // a reused button would show two stages.
        SetText(unLockText1, text);
        SetText(unLockText2, text);
    }
}

engine::Button* StageButton::ShownButton() const {
    return (m_isLock ? lockButton : unLockButton).Get();
}

void StageButton::OnClick(bool locked) {
    // Drops a click from the button that does not fit the present state, so a locked stage's
    // action cannot be run through the open button or the other way round.
    if (locked != m_isLock) return;
    MenuServices::PlaySound(framework::QirMusicDefine::NormalButton);
    // A copy: starting a stage may put this button back in its pool.
    const std::function<void()> action = m_callBack;
    if (action) action();
}

}  // namespace hushvale
