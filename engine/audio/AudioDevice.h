#pragma once

#include <array>

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/Connection.h"
#include "engine/core/EngineService.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"

namespace engine {

class AudioListener;
class AudioSource;
class Engine;
class NullAudioBackend;

enum class AudioBackendKind { Null, Mixer };

struct AudioDeviceDef {
    // Null unless told otherwise: tests and headless runs must not need a sound card.
    AudioBackendKind backend = AudioBackendKind::Null;
    MixerSettings mixer;
};

// The engine's sound output: runs the back end, starts and stops voices for the
// AudioSources and, once per frame after everything else, releases the voices of
// finished one-shots and follows volumes and positions.
class AudioDevice final : public EngineService {
public:
    AudioDevice(Engine& engine, const AudioDeviceDef& def);
    ~AudioDevice() override;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The engine's device; made with the null back end when there is none yet.
    static AudioDevice& Of(Engine& engine);
    // Makes the engine's device with `def`'s back end, or switches the existing one
    // (stopping every voice). A mixer that cannot be opened leaves the null back end,
    // with one log line.
    static AudioDevice& Open(Engine& engine, const AudioDeviceDef& def);

    AudioBackend& backend() { return *m_backend; }
    // The null back end's record, or null while another back end plays.
    NullAudioBackend* recorder() const;

    // For AudioSource. The device's own voice ids, never reused even across a switch of
    // back end; 0 when nothing could be started.
    VoiceId Start(const AudioSource& source);
    void Stop(VoiceId voice);
    bool IsPlaying(VoiceId voice) const;

    // Every voice of the group plays at this share of its own volume (0..1, 1 at first), from
    // this frame on: the player's music and sound volumes.
    void SetGroupVolume(AudioGroup group, float volume);
    float groupVolume(AudioGroup group) const;

    // For AudioListener.
    void SetListener(const AudioListener& listener);
    void ClearListener(const AudioListener& listener);

private:
    struct ActiveVoice {
        VoiceId id = 0;
        VoiceId backendVoice = 0;
        Handle<AudioSource> source;
    };

    static std::unique_ptr<AudioBackend> MakeBackend(const AudioDeviceDef& def);
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    void Update();
    std::vector<ActiveVoice>::const_iterator Find(VoiceId id) const;
    std::optional<Vector3> ListenerPosition() const;
    AudioMix MixOf(const AudioSource& source, std::optional<Vector3> listener) const;

    Engine& m_engine;
    std::unique_ptr<AudioBackend> m_backend;
    std::vector<ActiveVoice> m_active;
    VoiceId m_nextVoice = 1;
    std::vector<Handle<AudioListener>> m_listeners;  // enabled ones, oldest first
    Connection m_frameHook;
    std::array<float, kAudioGroupCount> m_groupVolumes{1.0f, 1.0f};
};

}  // namespace engine
