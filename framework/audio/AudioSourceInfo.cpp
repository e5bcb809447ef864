/*
 * Starts a clip on a pooled source and records it; once that source is gone, nothing happens.
 */
#include "framework/audio/AudioSourceInfo.h"

namespace framework {

void AudioSourceInfo::Play(const std::shared_ptr<engine::AudioClip>& playClip) {
    engine::AudioSource* audioSource = source.Get();
    if (!audioSource)
        return;
    clip = playClip;
    audioSource->SetClip(playClip);
    audioSource->Play();
}

}  // namespace framework
