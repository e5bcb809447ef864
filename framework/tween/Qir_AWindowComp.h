#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace framework {

// The bottom layer of every window: its own canvas (which must override sorting, so
// that its draw order counts) and the canvas group that switches its hit-testing.
class Qir_AWindowComp : public engine::Component {
public:
    engine::Canvas* panelCanvas() const { return m_PanelCanvas.Get(); }
    void SetPanelCanvas(engine::Canvas* canvas) { m_PanelCanvas = canvas; }
    engine::CanvasGroup* panelRaycaster() const { return m_PanelRaycaster.Get(); }
    void SetPanelRaycaster(engine::CanvasGroup* group) { m_PanelRaycaster = group; }

    // Whether the window is on the special-effect layer, which screen effects such as
    // the frosted glass need; a window class answers from its layer.
    virtual bool IsOnSpecialEffectLayer() const { return false; }
    // The window's own class, unqualified ("Panel_Main"), for messages.
    std::string className() const;

protected:
    Qir_AWindowComp() = default;

private:
    engine::Handle<engine::Canvas> m_PanelCanvas;
    engine::Handle<engine::CanvasGroup> m_PanelRaycaster;
};

}  // namespace framework
