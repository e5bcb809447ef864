#pragma once

#include <optional>

#include "engine/core/Vector3.h"

namespace engine {

// What a source asks for: its volume (0..1), how far it is heard as a point in
// space (spatial blend: 0 is flat 2D, 1 fully positioned) and where it is.
struct AudioMixInput {
    static constexpr float kDefaultMinDistance = 1.0f;
    static constexpr float kDefaultMaxDistance = 500.0f;

    float volume = 1.0f;
    float spatialBlend = 0.0f;
    Vector3 position;
    // World units: full volume up to minDistance, falling linearly to silence at maxDistance.
    float minDistance = kDefaultMinDistance;
    float maxDistance = kDefaultMaxDistance;
};

// What a voice plays at: volume 0..1 and pan -1 (left) .. 1 (right).
struct AudioMix {
    float volume = 1.0f;
    float pan = 0.0f;

    // Without a listener nothing is positioned: every source is heard as 2D.
    static AudioMix Compute(const AudioMixInput& input, std::optional<Vector3> listener);

    bool operator==(const AudioMix&) const = default;
};

}  // namespace engine
