#pragma once

#include <memory>
#include <string>

#include "engine/core/Vector3.h"
#include "engine/resources/AudioClip.h"
#include "framework/audio/PlayMode.h"

namespace framework {

// One sound request of the current frame.
struct SoundPlayInfo {
    std::string soundName;
    std::shared_ptr<engine::AudioClip> clip;
    bool is3D = false;
    engine::Vector3 position;
    float volume = 1.0f;
    PlayMode playMode = PlayMode::Immediate;
    bool isloop = false;
};

}  // namespace framework
