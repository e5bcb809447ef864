#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/AudioClip.h"

namespace framework {

// A named handle on one pooled sound source, for sounds a caller wants to steer.
class QirMusicPlayer {
public:
    virtual ~QirMusicPlayer() = default;

    virtual const std::string& Name() const = 0;
    virtual bool IsPlaying() const = 0;
    virtual bool Is2D() const = 0;
    virtual void SetIs2D(bool is2D) = 0;
    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual bool Loop() const = 0;
    virtual void SetLoop(bool loop) = 0;
    virtual void Play(const std::shared_ptr<engine::AudioClip>& clip) = 0;
    virtual void Play(std::string_view soundName) = 0;
    virtual void Stop() = 0;
    // Gives the source back to the pool; the player does nothing afterwards.
    virtual void Release() = 0;
};

}  // namespace framework
