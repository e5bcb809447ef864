#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct MixerSettings {
    int frequency = 44100;  // Hz
    int effectChannels = 32;
    int musicChannels = 2;
    int bufferFrames = 1024;  // per device callback; smaller is quicker and costlier
    // A sound converted for the device and bigger than this (music, long stings) is let go
    // once nothing plays it, and converted again when played again; smaller ones are kept.
    size_t keptConvertedBytes = size_t{1} << 20;
};

// SDL_mixer on the system's sound device. Each voice holds one mixing channel from
// its group until it ends or is stopped; a group that runs out of channels grows.
// SDL_mixer is process-wide, so only one of these can be open at a time.
class MixerAudioBackend final : public AudioBackend {
public:
    // Null when no device could be opened; `error` then says why.
    static std::unique_ptr<MixerAudioBackend> Open(const MixerSettings& settings, std::string& error);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    std::string_view name() const override { return "SDL_mixer"; }
    VoiceId Start(const std::shared_ptr<AudioClip>& clip, const VoiceStart& start) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetMix(VoiceId voice, const AudioMix& mix) override;
    void Update(double realDeltaSeconds) override;

    int channelCount() const;
    size_t convertedClipCount() const;
    // Voices playing a streamed clip from its file.
    size_t streamCount() const;

private:
    struct Impl;
    explicit MixerAudioBackend(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine
