#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace framework {

// Turns its object about its y axis at a steady rate of game time.
class Rotate final : public engine::Component {
public:
    static constexpr float kDegreesPerSecond = 100.0f;
    static constexpr float kFullTurnDegrees = 360.0f;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vector3 m_euler;
};

}  // namespace framework
