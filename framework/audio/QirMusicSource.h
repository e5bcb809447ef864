#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/AudioClip.h"
#include "framework/audio/AudioSourceInfo.h"

namespace framework {

class QirMusicPlayer;
class SoundPlayer;

// The pool of sound sources under one root object. Sources are made on demand, as
// children named "sound_<n>"; a finished one-shot goes back to the idle list at the
// next sweep. Idle sources sit deactivated at local position 0.
class QirMusicSource final {
public:
    // A maxCount of 0 or less means no limit.
    QirMusicSource(engine::GameObject& root, int preloadCount, int maxCount);
    ~QirMusicSource();
    QirMusicSource(const QirMusicSource&) = delete;
    QirMusicSource& operator=(const QirMusicSource&) = delete;

    int SourceCount() const { return IdleCount() + UsingCount(); }
    int IdleCount() const { return static_cast<int>(m_AudioSourceIdleList.size()); }
    int UsingCount() const { return static_cast<int>(m_AudioSourceUsingList.size()); }

    // Active and in use; null when the maximum is reached or the root is gone.
    AudioSourceInfo* PopIdleSource();
    // Every source in use that has stopped playing goes back to the idle list.
    void Sweep();

    bool IsPlaying(std::string_view clipName) const;
    void Stop(const std::shared_ptr<engine::AudioClip>& clip);
    void Stop(std::string_view clipName);
    void StopAll();

    // Null when no source can be had.
    std::shared_ptr<QirMusicPlayer> CreateSoundPlayer(std::string name);
    // The first player of that name; an empty name does nothing.
    void StopAndReleaseSoundPlayer(std::string_view name);
    // For SoundPlayer::Release.
    void ReleasePlayer(const SoundPlayer& player, AudioSourceInfo& info);

private:
    using InfoList = std::vector<std::unique_ptr<AudioSourceInfo>>;

    bool CreateSource();
    static void Reset(AudioSourceInfo& info);
    void ReturnToIdle(InfoList::iterator inUse);
    // Last to first, as returning sources reorders nothing before them.
    template <class Matches>
    void StopWhere(Matches matches);

    engine::Handle<engine::GameObject> m_Root;
    int m_MaxCount;
    InfoList m_AudioSourceIdleList;
    InfoList m_AudioSourceUsingList;
    // Shared with callers: a player a caller still holds does nothing once released.
    std::vector<std::shared_ptr<SoundPlayer>> m_SoundPlayerList;
};

}  // namespace framework
