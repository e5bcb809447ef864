#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/audio/AudioGroup.h"
#include "engine/audio/AudioMix.h"

namespace engine {

class AudioClip;

// One playing clip on a back end; 0 is none. Ids are never reused within a back end.
using VoiceId = uint64_t;

struct VoiceStart {
    AudioMix mix;
    bool loop = false;
    AudioGroup group = AudioGroup::Effects;
};

// Where sound goes: SDL_mixer for the game, the null back end for tests and the
// headless simulator. The AudioDevice drives it from the main thread.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual std::string_view name() const = 0;
    // Answers 0 when the clip cannot be played.
    virtual VoiceId Start(const std::shared_ptr<AudioClip>& clip, const VoiceStart& start) = 0;
    // Halts the voice and frees what it held; an ended or unknown voice is ignored.
    virtual void Stop(VoiceId voice) = 0;
    // False once a one-shot has played to its end, and after Stop.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetMix(VoiceId voice, const AudioMix& mix) = 0;
    // Once per frame, with the real (unscaled) frame time: sound runs in a paused game too.
    virtual void Update(double realDeltaSeconds) = 0;
};

}  // namespace engine
