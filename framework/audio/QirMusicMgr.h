#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/resources/AudioClip.h"
#include "engine/routines/Routine.h"
#include "framework/audio/PlayMode.h"
#include "framework/audio/QirMusicSource.h"
#include "framework/audio/SoundPlayInfo.h"
#include "framework/core/SceneSingleton.h"

namespace framework {

class QirMusicPlayer;

// Background music on one 2D source under "[_BGM]", with fades in real time (they run
// in a paused game), and short sounds on the pool under "[_SOUND]". Clips are found by
// name in the folders of QirMusicDefine::soundsPaths, all loaded at start-up.
// Requests for one sound within a frame are merged: it plays once per frame.
class QirMusicMgr final : public SceneSingleton<QirMusicMgr> {
public:
    // Answers whether it started; true too while music is off (it then starts on EnableBGM).
    bool PlayBGM(std::string_view soundName, float volume = 1.0f);
    bool PlayBGM(const std::shared_ptr<engine::AudioClip>& clip, float volume = 1.0f);
    bool PlayBGMFadeIn(std::string_view soundName, float fadeInTime, float volume = 1.0f,
                       std::function<void()> onFinish = {});
    bool PlayBGMFadeIn(const std::shared_ptr<engine::AudioClip>& clip, float fadeInTime, float volume = 1.0f,
                       std::function<void()> onFinish = {});
    // Nothing when that track is already playing; else fades the music out, then the track in.
    void CrossFadeBGM(std::string_view soundName, float fadeOutTime, float fadeInTime, float volume = 1.0f);
    void CrossFadeBGM(const std::shared_ptr<engine::AudioClip>& clip, float fadeOutTime, float fadeInTime,
                      float volume = 1.0f);
    // Leaves a running fade alone; CheckFadeRoutineAndStop ends that.
    void StopBGM(bool clearCurrentClip = false);
    void StopBGMFadeOut(float fadeOutTime, std::function<void()> onFinish = {});
    void SetBGMVolume(float volume);
    bool IsBGMPlaying() const;
    bool IsBGMPlayingWith(std::string_view soundName);
    bool IsBGMPlayingWith(const std::shared_ptr<engine::AudioClip>& clip) const;
    // Ends the running fade without its onFinish.
    void CheckFadeRoutineAndStop();

    // Answer whether the request was accepted: false only for a missing clip.
    bool PlaySound2D(std::string_view soundName, bool isloop = false, float volume = 1.0f);
    bool PlaySound2D(const std::shared_ptr<engine::AudioClip>& clip, bool isloop = false,
                     float volume = 1.0f);
    // Never loops.
    bool PlaySound3D(std::string_view soundName, engine::Vector3 atPosition, float volume = 1.0f);
    bool PlaySound3D(const std::shared_ptr<engine::AudioClip>& clip, engine::Vector3 atPosition,
                     float volume = 1.0f);
    bool IsSoundPlaying(std::string_view soundName) const;
    void StopSound(const std::shared_ptr<engine::AudioClip>& clip);
    void StopSound(std::string_view clipName);
    void StopAllSound();
    std::shared_ptr<QirMusicPlayer> CreateSoundPlayer();
    std::shared_ptr<QirMusicPlayer> CreateSoundPlayer(std::string name);
    void StopAndReleaseSoundPlayer(std::string_view name);

    void EnableBGM();
    void DisableBGM();
    void EnableSound();
    void DisableSound();
    bool IsBGMOn() const { return m_IsBGMOn; }
    bool IsSoundOn() const { return m_IsSoundOn; }
    engine::Event<bool> onBGMEnableChanged;
    engine::Event<bool> onSoundEnableChanged;

    // Null for an empty or unknown name.
    std::shared_ptr<engine::AudioClip> GetAudioClip(std::string_view soundName);
    // Looks in each folder of soundsPaths in order and adds what it finds to the table.
    std::shared_ptr<engine::AudioClip> LoadAudioClip(std::string_view soundName);

    PlayMode playMode() const { return m_PlayMode; }
    void SetPlayMode(PlayMode mode) { m_PlayMode = mode; }
    engine::AudioSource* bgmSource() const { return m_BGM.Get(); }
    const QirMusicSource& soundSource() const { return *m_SoundSource; }

protected:
    void OnInit() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static constexpr int kPreloadSourceCount = 3;
    static constexpr int kNoSourceLimit = -1;
    static constexpr float kMinFadeTime = 1e-4f;  // seconds

    engine::GameObject& FindOrCreateChild(const std::string& name);
    void InitBGM();
    void InitSoundRoot();
    void LoadSounds();

    // Stops, sets the clip and volume, loops, 2D; plays if music is on.
    void StartBGM(const std::shared_ptr<engine::AudioClip>& clip, float volume);
    void StartFade(engine::Routine fade);
    engine::Routine FadeInBGM(std::shared_ptr<engine::AudioClip> clip, float fadeInTime, float volume,
                              std::function<void()> onFinish);
    engine::Routine FadeOutBGM(float fadeOutTime, std::function<void()> onFinish);
    float FadeStep(float fadeTime) const;

    bool RequestSound(SoundPlayInfo request);
    bool IsRequested(const SoundPlayInfo& request) const;
    void PlayRequest(const SoundPlayInfo& request);
    void PlayWaitingRequests();
    engine::Routine AfterEveryFrame();

    std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> m_AudioClipsDic;
    std::set<std::string, std::less<>> m_missingClips;
    engine::Handle<engine::AudioSource> m_BGM;
    std::unique_ptr<QirMusicSource> m_SoundSource;
    std::vector<SoundPlayInfo> m_SoundPlayList;
    PlayMode m_PlayMode = PlayMode::Immediate;
    bool m_IsBGMOn = true;
    bool m_IsSoundOn = true;
    // Whether the music should be heard: set by a play, cleared by a stop. EnableBGM
    // restarts only wanted music, never a track that was stopped or faded out.
    bool m_IsBGMWanted = false;
    engine::RoutineId m_CurrentBGMFadeRoutine = 0;
    engine::RoutineId m_AfterFrameRoutine = 0;
};

}  // namespace framework
