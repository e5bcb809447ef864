#pragma once

#include "engine/core/Component.h"

namespace framework {

// Shrinks its object on a screen narrower than the design, once, when it first runs:
// scale 1 when the screen's width-to-height ratio is above the design's, otherwise
// (screen ratio / design ratio) on every axis. A design without area leaves it alone.
class ScreenAdaptScaler final : public engine::Component {
public:
    int designWidth() const { return m_designWidth; }
    int designHeight() const { return m_designHeight; }
    void SetDesignSize(int width, int height) {
        m_designWidth = width;
        m_designHeight = height;
    }
    // The screen size when it adapted.
    int lastScreenWidth() const { return m_LastScreenWidth; }
    int lastScreenHeight() const { return m_LastScreenHeight; }

protected:
    void Start() override;

private:
    int m_designWidth = 0;
    int m_designHeight = 0;
    int m_LastScreenWidth = 0;
    int m_LastScreenHeight = 0;
};

}  // namespace framework
