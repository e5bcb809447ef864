#pragma once

#include <string>
#include <vector>

#include "engine/anim/ClipEvent.h"
#include "engine/resources/SpriteRef.h"

namespace engine {

// One named sequence of frames, shown at a fixed rate. A clip without frames lasts no
// time at all: it is over as soon as it starts.
struct AnimationClip {
    std::string name;
    std::vector<SpriteRef> frames;
    float framesPerSecond = 0.0f;
    bool loop = false;
    std::vector<ClipEvent> events;  // in frame order

    int frameCount() const { return static_cast<int>(frames.size()); }
    // Seconds of one pass.
    double duration() const {
        return frames.empty() || framesPerSecond <= 0.0f ? 0.0 : frames.size() / double(framesPerSecond);
    }
};

}  // namespace engine
