#pragma once

#include <string>

#include "framework/audio/QirMusicPlayer.h"

namespace engine {
class AudioSource;
}

namespace framework {

struct AudioSourceInfo;
class QirMusicSource;

// Keeps its pooled source to itself until Release, so the pool's sweep never takes
// it back between two plays.
class SoundPlayer final : public QirMusicPlayer {
public:
    SoundPlayer(std::string name, AudioSourceInfo& audioSourceInfo, QirMusicSource& soundSource);

    const std::string& Name() const override { return m_name; }
    bool IsPlaying() const override;
    bool Is2D() const override;
    void SetIs2D(bool is2D) override;
    float Volume() const override;
    void SetVolume(float volume) override;
    bool Loop() const override;
    void SetLoop(bool loop) override;
    // Plays nothing while QirMusicMgr has sounds switched off.
    void Play(const std::shared_ptr<engine::AudioClip>& clip) override;
    void Play(std::string_view soundName) override;
    void Stop() override;
    void Release() override;

    // The pool is going away; the player does nothing from now on.
    void Detach();

private:
    engine::AudioSource* Source() const;

    std::string m_name;
    AudioSourceInfo* m_audioSourceInfo;  // owned by the pool; null once released
    QirMusicSource* m_soundSource;       // null once released
};

}  // namespace framework
