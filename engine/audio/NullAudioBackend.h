#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Plays nothing and records what would have been heard. Voices advance by the real
// frame time, so a one-shot ends when its clip's length has passed.
class NullAudioBackend final : public AudioBackend {
public:
    struct Record {
        enum class Kind { Start, Stop, End };
        Kind kind = Kind::Start;
        VoiceId voice = 0;
        std::string clip;
        float volume = 0.0f;  // the mix volume when it happened
        bool loop = false;
        AudioGroup group = AudioGroup::Effects;
    };
    struct Voice {
        VoiceId id = 0;
        std::string clip;
        AudioMix mix;
        bool loop = false;
        AudioGroup group = AudioGroup::Effects;
        double length = 0.0;  // seconds
        double played = 0.0;  // seconds
    };

    // The history keeps the newest records only, so a long headless run stays small.
    static constexpr size_t kHistoryLimit = 10000;

    std::string_view name() const override { return "null"; }
    VoiceId Start(const std::shared_ptr<AudioClip>& clip, const VoiceStart& start) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetMix(VoiceId voice, const AudioMix& mix) override;
    void Update(double realDeltaSeconds) override;

    const std::deque<Record>& history() const { return m_history; }
    size_t CountOf(Record::Kind kind, std::string_view clip) const;
    // The voices playing now, oldest first.
    std::vector<Voice> Playing() const;
    void ClearHistory() { m_history.clear(); }

private:
    void Append(Record::Kind kind, const Voice& voice);

    std::map<VoiceId, Voice> m_playing;
    std::deque<Record> m_history;
    VoiceId m_nextVoice = 1;
};

}  // namespace engine
