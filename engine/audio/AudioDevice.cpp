/*
 * Keeps the list of sounding voices and mediates between the audio sources and whichever back end
 * is in use. Starting a source computes its mix, hands its clip to the back end and records both
 * ids with a handle to the source. A hook in the Render phase then runs Update, which drops voices
 * that have ended or lost their source and sends a fresh mix for the rest. Listeners and group
 * volumes are stored here and reach the voices through MixOf.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

AudioDevice::AudioDevice(Engine& engine, const AudioDeviceDef& def)
    : m_engine(engine),
      m_backend(MakeBackend(def)),
      // Last in the frame, so a one-shot that ends is released before the next frame's updates.
      m_frameHook(engine.AddPhaseHook(FramePhase::Render, [this] { Update(); })) {}

AudioDevice::~AudioDevice() = default;

AudioDevice& AudioDevice::Of(Engine& engine) {
    return engine.AddService<AudioDevice>(engine, AudioDeviceDef{});
}

AudioDevice& AudioDevice::Open(Engine& engine, const AudioDeviceDef& def) {
    if (AudioDevice* existing = engine.GetService<AudioDevice>()) {
        existing->SetBackend(MakeBackend(def));
        return *existing;
    }
    return engine.AddService<AudioDevice>(engine, def);
}

// Does not return null: a mixer that fails to open is replaced by the null back end, so the rest
// of the class uses m_backend unchecked.
std::unique_ptr<AudioBackend> AudioDevice::MakeBackend(const AudioDeviceDef& def) {
    if (def.backend == AudioBackendKind::Mixer) {
        std::string error;
        if (auto mixer = MixerAudioBackend::Open(def.mixer, error))
            return mixer;
        Log::Warning("AudioDevice: no sound device (" + error + "); playing through the null back end");
    }
    return std::make_unique<NullAudioBackend>();
}

void AudioDevice::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // Sources may still hold device ids after this. With the list emptied Find no longer matches
    // them, so IsPlaying answers false and Stop does nothing.
    for (const ActiveVoice& active : m_active) m_backend->Stop(active.backendVoice);
    m_active.clear();
    // The old one goes first: SDL_mixer can be open only once.
    m_backend.reset();
    m_backend = std::move(backend);
}

NullAudioBackend* AudioDevice::recorder() const {
    return dynamic_cast<NullAudioBackend*>(m_backend.get());
}

VoiceId AudioDevice::Start(const AudioSource& source) {
    const std::shared_ptr<AudioClip>& clip = source.clip();
    if (!clip || clip->frameCount() == 0)
        return 0;
    const VoiceStart start{MixOf(source, ListenerPosition()), source.loop(), source.group()};
    const VoiceId backendVoice = m_backend->Start(clip, start);
    if (backendVoice == 0)
        return 0;
    // The number is used up only once the back end has accepted the clip, and counting from 1
    // keeps 0 free to mean no voice.
    m_active.push_back({m_nextVoice++, backendVoice, source});
    return m_active.back().id;
}

std::vector<AudioDevice::ActiveVoice>::const_iterator AudioDevice::Find(VoiceId id) const {
    return std::find_if(m_active.begin(), m_active.end(),
                        [id](const ActiveVoice& active) { return active.id == id; });
}

void AudioDevice::Stop(VoiceId voice) {
    const auto active = Find(voice);
    if (active == m_active.end())
        return;
    m_backend->Stop(active->backendVoice);
    m_active.erase(active);
}

bool AudioDevice::IsPlaying(VoiceId voice) const {
    const auto active = Find(voice);
    return active != m_active.end() && m_backend->IsPlaying(active->backendVoice);
}

void AudioDevice::SetListener(const AudioListener& listener) {
    m_listeners.emplace_back(listener);
}

// Also sweeps out handles whose listener is gone. If A and then B were enabled, removing B makes A
// the one heard from again.
void AudioDevice::ClearListener(const AudioListener& listener) {
    const Handle<AudioListener> handle(listener);
    std::erase_if(m_listeners,
                  [&](const Handle<AudioListener>& entry) { return entry == handle || entry.IsNull(); });
}

std::optional<Vector3> AudioDevice::ListenerPosition() const {
    for (auto it = m_listeners.rbegin(); it != m_listeners.rend(); ++it) {
        if (const AudioListener* listener = it->Get())
            return listener->transform().position();
    }
    return std::nullopt;
}

void AudioDevice::SetGroupVolume(AudioGroup group, float volume) {
    m_groupVolumes[static_cast<size_t>(group)] = std::clamp(volume, 0.0f, 1.0f);
}

float AudioDevice::groupVolume(AudioGroup group) const {
    return m_groupVolumes[static_cast<size_t>(group)];
}

// The group share is applied after distance and pan: a computed volume of 0.5 in a group set to
// 0.4 plays at 0.2.
AudioMix AudioDevice::MixOf(const AudioSource& source, std::optional<Vector3> listener) const {
    AudioMix mix = AudioMix::Compute(source.MixInput(), listener);
    mix.volume *= groupVolume(source.group());
    return mix;
}

void AudioDevice::Update() {
    // The back end goes first, so a voice it halts here is seen as finished and released in the
    // same pass.
    m_backend->Update(m_engine.time().unscaledDeltaTime());
    const std::optional<Vector3> listener = ListenerPosition();
    std::erase_if(m_active, [&](const ActiveVoice& active) {
        const AudioSource* source = active.source.Get();
        // A null source ends even a looping voice, as there is no volume or position left to
        // follow.
        if (!source || !m_backend->IsPlaying(active.backendVoice)) {
            m_backend->Stop(active.backendVoice);  // frees the channel of an ended one-shot
            return true;
        }
        m_backend->SetMix(active.backendVoice, MixOf(*source, listener));
        return false;
    });
}

}  // namespace engine
