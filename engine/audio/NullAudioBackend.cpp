/*
 * Simulates playback by keeping time. Start adds a voice to m_playing, Update advances it until a
 * one-shot reaches its clip's length, and Stop removes it early; each of these leaves a Start, End
 * or Stop record in the history. Ids count up from 1, so the map's order is the order of starting.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>

#include "engine/resources/AudioClip.h"

namespace engine {

VoiceId NullAudioBackend::Start(const std::shared_ptr<AudioClip>& clip, const VoiceStart& start) {
    const VoiceId id = m_nextVoice++;
    Voice& voice = m_playing[id];
    voice = {id, clip->name(), start.mix, start.loop, start.group, clip->lengthSeconds(), 0.0};
    Append(Record::Kind::Start, voice);
    return id;
}

void NullAudioBackend::Stop(VoiceId voice) {
    auto it = m_playing.find(voice);
    if (it == m_playing.end())
        return;
    // Recorded before the erase, which destroys the voice being read.
    Append(Record::Kind::Stop, it->second);
    m_playing.erase(it);
}

bool NullAudioBackend::IsPlaying(VoiceId voice) const {
    return m_playing.contains(voice);
}

void NullAudioBackend::SetMix(VoiceId voice, const AudioMix& mix) {
    if (auto it = m_playing.find(voice); it != m_playing.end())
        it->second.mix = mix;
}

void NullAudioBackend::Update(double realDeltaSeconds) {
    for (auto it = m_playing.begin(); it != m_playing.end();) {
        Voice& voice = it->second;
        voice.played += realDeltaSeconds;
        // A 0.5 second one-shot updated in steps of 0.2 ends on the third, at 0.6. A looping voice
        // leaves only through Stop.
        if (!voice.loop && voice.played >= voice.length) {
            Append(Record::Kind::End, voice);
            it = m_playing.erase(it);
        } else {
            ++it;
        }
    }
}

// Counts only records still in the history, not those pushed out by the limit or cleared.
size_t NullAudioBackend::CountOf(Record::Kind kind, std::string_view clip) const {
    return static_cast<size_t>(std::count_if(m_history.begin(), m_history.end(), [&](const Record& record) {
        return record.kind == kind && record.clip == clip;
    }));
}

std::vector<NullAudioBackend::Voice> NullAudioBackend::Playing() const {
    std::vector<Voice> voices;
    voices.reserve(m_playing.size());
    for (const auto& [id, voice] : m_playing) voices.push_back(voice);
    return voices;
}

void NullAudioBackend::Append(Record::Kind kind, const Voice& voice) {
    if (m_history.size() == kHistoryLimit)
        m_history.pop_front();
    m_history.push_back({kind, voice.id, voice.clip, voice.mix.volume, voice.loop, voice.group});
}

}  // namespace engine
