#pragma once

#include "engine/core/Component.h"

namespace engine {

// Where positioned sources are heard from; usually on the camera. With several, the
// one enabled last is used.
class AudioListener final : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
