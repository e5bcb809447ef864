#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioGroup.h"
#include "engine/core/Component.h"
#include "engine/resources/AudioClip.h"

namespace engine {

// Plays one clip at a time on the engine's AudioDevice. Deactivating or destroying
// the object stops it. Volume, spatial blend and position are followed every frame
// while it plays; loop and group are taken when Play is called.
class AudioSource final : public Component {
public:
    static constexpr float kFlat = 0.0f;        // spatial blend of a 2D sound
    static constexpr float kPositioned = 1.0f;  // spatial blend of a fully 3D sound

    const std::shared_ptr<AudioClip>& clip() const { return m_clip; }
    // A different clip stops what is playing. The source keeps its clip alive.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return m_volume; }
    void SetVolume(float volume);  // clamped to 0..1
    bool loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    bool playOnStart() const { return m_playOnStart; }
    void SetPlayOnStart(bool play) { m_playOnStart = play; }
    // 0 is flat 2D, 1 is fully positioned against the AudioListener; clamped to 0..1.
    float spatialBlend() const { return m_spatialBlend; }
    void SetSpatialBlend(float blend);
    float minDistance() const { return m_minDistance; }
    float maxDistance() const { return m_maxDistance; }
    // World units; maxDistance is kept above minDistance.
    void SetDistances(float minDistance, float maxDistance);
    AudioGroup group() const { return m_group; }
    void SetGroup(AudioGroup group) { m_group = group; }

    bool isPlaying() const;
    // From the start of the clip. Refused without a clip or on an inactive object.
    void Play();
    void Stop();

    // For the AudioDevice, each frame it plays.
    AudioMixInput MixInput() const;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<AudioClip> m_clip;
    float m_volume = 1.0f;
    bool m_loop = false;
    bool m_playOnStart = true;
    float m_spatialBlend = 0.0f;
    float m_minDistance = AudioMixInput::kDefaultMinDistance;
    float m_maxDistance = AudioMixInput::kDefaultMaxDistance;
    AudioGroup m_group = AudioGroup::Effects;
    VoiceId m_voice = 0;
};

}  // namespace engine
