/*
 * Fits the object to the screen by one uniform scale, computed in Start, so the design size must
 * be set before then.
 */
#include "framework/util/ScreenAdaptScaler.h"

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

namespace framework {

void ScreenAdaptScaler::Start() {
    m_LastScreenWidth = engine::Screen::width();
    m_LastScreenHeight = engine::Screen::height();
    // The screen size is already stored here, even when no scaling follows.
    if (m_designWidth <= 0 || m_designHeight <= 0 || m_LastScreenHeight <= 0) return;
    const float screenRatio = static_cast<float>(m_LastScreenWidth) / static_cast<float>(m_LastScreenHeight);
    const float designRatio = static_cast<float>(m_designWidth) / static_cast<float>(m_designHeight);
    // A design of 1000 by 1000 on an 800 by 1000 screen gives 0.8.
    const float scale = screenRatio > designRatio ? 1.0f : screenRatio / designRatio;
    transform().SetLocalScale({scale, scale, scale});
}

}  // namespace framework
