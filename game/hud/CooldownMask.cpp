/*
 * Draws a button's cooldown and drives it frame by frame, with Run feeding Show a fill that falls
 * from 1 towards 0.
 */
#include "game/hud/CooldownMask.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routines/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace hushvale {

void CooldownMask::Show(engine::Button* button, engine::Image* mask, float fill) {
    const bool ready = fill <= 0.0f;
    if (button) button->SetInteractable(ready);
    if (!mask) return;
    mask->gameObject().SetActive(!ready);
    // The hidden mask is left full, ready for its next use.
    mask->SetFillAmount(ready ? 1.0f : fill);
}

engine::Routine CooldownMask::Run(const engine::Time& time, engine::Handle<engine::Button> button,
                                  engine::Handle<engine::Image> mask, float seconds) {
    for (float elapsed = 0.0f; elapsed < seconds; elapsed += time.deltaTime()) {
        // With 10 seconds and 4 elapsed the fill is 1 - 4/10 = 0.6.
        Show(button.Get(), mask.Get(), 1.0f - elapsed / seconds);
        co_yield engine::Wait::NextFrame();
    }
    // The loop ends without drawing 0, so this call frees the button; a cooldown of zero seconds
    // comes straight here.
    Show(button.Get(), mask.Get(), 0.0f);
}

}  // namespace hushvale
