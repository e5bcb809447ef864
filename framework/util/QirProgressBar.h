#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace framework {

// A bar whose foreground slides between two marker objects: at value v it stands at
// start + (end - start) × v, in world space.
class QirProgressBar final : public engine::Component {
public:
    void SetParts(engine::GameObject* foreground, engine::GameObject* start, engine::GameObject* end);

    float value() const { return m_ProgressValue; }
    // Clamped to 0..1; only a changed value moves the foreground, and only when all
    // three parts exist.
    void SetValue(float value);

private:
    engine::Handle<engine::GameObject> m_foreground;
    engine::Handle<engine::GameObject> m_progressStartPos;
    engine::Handle<engine::GameObject> m_progressEndPos;
    float m_ProgressValue = 0.0f;
};

}  // namespace framework
