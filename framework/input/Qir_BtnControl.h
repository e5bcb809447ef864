#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "framework/core/SceneSingleton.h"

namespace engine {
class Button;
}

namespace framework {

// Click cool-downs: a button given one is not interactable until its interval has
// passed. Counted in real time, so a button in a popup over a paused game recovers.
class Qir_BtnControl final : public SceneSingleton<Qir_BtnControl> {
public:
    struct BtnItem {
        engine::Handle<engine::Button> btn;
        float timer = 0.0f;     // seconds cooled so far
        float interval = 0.0f;  // seconds to cool
    };

    // A button already cooling restarts with the new interval; a null one is ignored.
    void AddClickInterval(engine::Button* btn, float interval);
    const std::vector<BtnItem>& items() const { return m_btnList; }

protected:
    void Update() override;

private:
    std::vector<BtnItem> m_btnList;
};

}  // namespace framework
