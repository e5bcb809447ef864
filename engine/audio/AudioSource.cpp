/*
 * Ties one voice on the AudioDevice to a game object's component, with id 0 standing for no voice.
 * Play, SetClip with another clip, OnDisable and OnDestroy all go through Stop, which halts the
 * voice and clears the id. The device reads volume, blend, position and distances back through
 * MixInput.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the clip already held leaves it playing.
    if (clip == m_clip)
        return;
    Stop();
    m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetSpatialBlend(float blend) {
    m_spatialBlend = std::clamp(blend, 0.0f, 1.0f);
}

void AudioSource::SetDistances(float minDistance, float maxDistance) {
    m_minDistance = std::max(minDistance, 0.0f);
    // A maximum at or below the minimum is lifted just past it: (5, 2) is stored as 5 and 5 plus
    // the epsilon.
    m_maxDistance = std::max(maxDistance, m_minDistance + Vector2::kEpsilon);
}

bool AudioSource::isPlaying() const {
    const AudioDevice* device = engine().GetService<AudioDevice>();
    return device && device->IsPlaying(m_voice);
}

void AudioSource::Play() {
    Stop();
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on '" + gameObject().name() + "' can't play while it is inactive");
        return;
    }
    if (m_clip)
        m_voice = AudioDevice::Of(engine()).Start(*this);
}

void AudioSource::Stop() {
    if (m_voice == 0)
        return;
    // The service can be absent; the id is cleared all the same.
    if (AudioDevice* device = engine().GetService<AudioDevice>())
        device->Stop(m_voice);
    m_voice = 0;
}

AudioMixInput AudioSource::MixInput() const {
    return {m_volume, m_spatialBlend, transform().position(), m_minDistance, m_maxDistance};
}

void AudioSource::Start() {
    if (m_playOnStart && m_clip)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine
