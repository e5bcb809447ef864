/*
 * Makes buttons non-interactable and lets Update turn them back on once their time is up. The list
 * holds one entry per cooling button, found by comparing handles.
 */
#include "framework/input/Qir_BtnControl.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"

namespace framework {

void Qir_BtnControl::AddClickInterval(engine::Button* btn, float interval) {
    if (!btn) return;
    btn->SetInteractable(false);
    const engine::Handle<engine::Button> handle(btn);
    const auto found = std::find_if(m_btnList.begin(), m_btnList.end(),
                                    [&handle](const BtnItem& item) { return item.btn == handle; });
    if (found != m_btnList.end()) {
        found->timer = 0.0f;
        found->interval = interval;
        return;
    }
    m_btnList.push_back({handle, 0.0f, interval});
}

void Qir_BtnControl::Update() {
    const float delta = time().unscaledDeltaTime();
    std::erase_if(m_btnList, [delta](BtnItem& item) {
        engine::Button* button = item.btn.Get();
        if (!button) return true;  // destroyed while cooling
        item.timer += delta;
        // With an interval of 0.2 and frames of 0.1 seconds, the timer reads 0.1 and the button
        // waits, then 0.2 and it recovers.
        if (item.timer < item.interval) return false;
        button->SetInteractable(true);
        return true;
    });
}

}  // namespace framework
