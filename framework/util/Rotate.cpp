#include "framework/util/Rotate.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace framework {

void Rotate::Start() {
    m_euler = transform().localEulerAngles();
}

void Rotate::Update() {
    // Kept within a turn, so a long run does not lose float precision.
    m_euler.y = std::fmod(m_euler.y + kDegreesPerSecond * time().deltaTime(), kFullTurnDegrees);
    transform().SetLocalEulerAngles(m_euler);
}

}  // namespace framework
