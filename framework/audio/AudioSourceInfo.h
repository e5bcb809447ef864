#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/AudioClip.h"

namespace framework {

// One pooled source of QirMusicSource.
struct AudioSourceInfo {
    engine::Handle<engine::AudioSource> source;
    engine::Handle<engine::GameObject> go;
    std::shared_ptr<engine::AudioClip> clip;  // what it plays, or null
    // Held by a SoundPlayer: the sweep leaves it alone and stopping does not return it.
    bool heldByPlayer = false;

    // From the start, with the source's current volume, loop and spatial blend.
    void Play(const std::shared_ptr<engine::AudioClip>& playClip);
};

}  // namespace framework
