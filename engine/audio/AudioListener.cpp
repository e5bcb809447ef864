/*
 * Registers with the audio device while enabled; disabling only looks for an existing device and
 * does not create one.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"

namespace engine {

void AudioListener::OnEnable() {
    AudioDevice::Of(engine()).SetListener(*this);
}

void AudioListener::OnDisable() {
    if (auto* device = engine().GetService<AudioDevice>())
        device->ClearListener(*this);
}

}  // namespace engine
