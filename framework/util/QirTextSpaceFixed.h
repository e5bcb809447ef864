#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

namespace framework {

// Keeps the label on its object from wrapping at spaces: before each frame is drawn,
// ordinary spaces in its text become no-break spaces (U+00A0).
class QirTextSpaceFixed final : public engine::Component {
protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Handle<engine::Text> m_Text;
};

}  // namespace framework
