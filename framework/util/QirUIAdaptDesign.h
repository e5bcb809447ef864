#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace framework {

// Keeps a position laid out for the design resolution at the same place on the real
// screen: when created (and enabled) it stretches x and y as Qir_ScreenAdaptTool says.
// Set the flags before the object first becomes active, as a template does.
class QirUIAdaptDesign final : public engine::Component {
public:
    bool adaptX() const { return m_adaptX; }
    void SetAdaptX(bool adapt) { m_adaptX = adapt; }
    bool adaptY() const { return m_adaptY; }
    void SetAdaptY(bool adapt) { m_adaptY = adapt; }
    // The local position at creation.
    engine::Vector2 designPosition() const { return m_DesignPos; }

protected:
    void Awake() override;

private:
    bool m_adaptX = false;
    bool m_adaptY = false;
    engine::Vector2 m_DesignPos;
};

}  // namespace framework
