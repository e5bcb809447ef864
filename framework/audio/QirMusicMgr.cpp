/*
 * Plays one background track with optional fades, and short sounds through a pool of sources. The
 * play methods that take a name look the clip up in m_AudioClipsDic and hand it to the overloads
 * that take a clip. A sound request goes into m_SoundPlayList, which merges repeats and, in the
 * two deferred modes, holds requests until Update or the end-of-frame routine plays them. Music
 * has at most one fade running, and m_IsBGMOn and m_IsBGMWanted decide whether its source may
 * play. OnInit has to come first, as it creates the pool that Update and the sound methods use.
 */
#include "framework/audio/QirMusicMgr.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "framework/audio/QirMusicDefine.h"
#include "framework/core/Debuger.h"
#include "framework/resources/QirResMgr.h"

namespace framework {
namespace {

const std::string kBGMObjectName = "[_BGM]";
const std::string kSoundRootName = "[_SOUND]";

}  // namespace

void QirMusicMgr::OnInit() {
    InitBGM();
    InitSoundRoot();
    LoadSounds();
}

// The routine started here empties the request list in Immediate mode; without it a sound played
// once would count as a repeat from then on.
void QirMusicMgr::OnEnable() {
    m_AfterFrameRoutine = StartRoutine(AfterEveryFrame());
}

// Disabling alone keeps routines running; a second one would flush twice.
void QirMusicMgr::OnDisable() {
    StopRoutine(m_AfterFrameRoutine);
    m_AfterFrameRoutine = 0;
}

// Prefers a child of this manager, then adopts an object of that name from elsewhere in the scene,
// and creates one only when both searches fail.
engine::GameObject& QirMusicMgr::FindOrCreateChild(const std::string& name) {
    engine::GameObject* found = nullptr;
    if (engine::Transform* child = transform().Find(name)) {
        found = &child->gameObject();
    } else {
        found = scene().Find(name);
    }
    engine::GameObject& object = found ? *found : scene().CreateGameObject(name);
    object.transform().SetParent(&transform());
    return object;
}

void QirMusicMgr::InitBGM() {
    engine::GameObject& host = FindOrCreateChild(kBGMObjectName);
    auto* source = host.GetComponent<engine::AudioSource>();
    if (!source)
        source = host.AddComponent<engine::AudioSource>();
    // An adopted source may be set to start by itself; the music must wait for StartBGM.
    source->SetPlayOnStart(false);
    source->SetSpatialBlend(engine::AudioSource::kFlat);
    source->SetGroup(engine::AudioGroup::Music);
    m_BGM = source;
}

void QirMusicMgr::InitSoundRoot() {
    engine::GameObject& root = FindOrCreateChild(kSoundRootName);
    m_SoundSource = std::make_unique<QirMusicSource>(root, kPreloadSourceCount, kNoSourceLimit);
}

void QirMusicMgr::LoadSounds() {
    m_AudioClipsDic.clear();
    engine::Resources& resources = engine::Resources::For(engine());
    for (std::string_view folder : QirMusicDefine::soundsPaths) {
        for (const std::shared_ptr<engine::AudioClip>& clip : resources.LoadAll<engine::AudioClip>(folder)) {
            // The first clip of a name wins, so folders earlier in soundsPaths take precedence.
            // LoadAudioClip searches in the same order.
            if (!m_AudioClipsDic.try_emplace(clip->name(), clip).second) {
                Debuger::LogWarning(
                    "SoundManager.LoadSounds() : clip is Exist in m_AudioClipsDic, clip.name = " +
                    clip->name());
            }
        }
    }
    Debuger::Log("SoundManager: LoadSounds() : Finished! AudioClips.Count = " +
                 std::to_string(m_AudioClipsDic.size()));
}

std::shared_ptr<engine::AudioClip> QirMusicMgr::GetAudioClip(std::string_view soundName) {
    if (soundName.empty())
        return nullptr;
    if (auto it = m_AudioClipsDic.find(soundName); it != m_AudioClipsDic.end()) {
        // The table can still hold a clip that the engine has destroyed. Such an entry is dropped
        // and the clip is loaded afresh below.
        if (!it->second->IsDestroyed())
            return it->second;
        m_AudioClipsDic.erase(it);
    }
    return LoadAudioClip(soundName);
}

std::shared_ptr<engine::AudioClip> QirMusicMgr::LoadAudioClip(std::string_view soundName) {
    QirResMgr* loader = QirResMgr::Instance();
    if (!loader)
        return nullptr;
    for (std::string_view folder : QirMusicDefine::soundsPaths) {
        const std::string path = std::string(folder) + "/" + std::string(soundName);
        if (std::shared_ptr<engine::AudioClip> clip = loader->Load<engine::AudioClip>(path)) {
            m_AudioClipsDic.insert_or_assign(std::string(soundName), clip);
            return clip;
        }
    }
    // Once per name: a missing clip asked for every frame would flood the log.
    if (m_missingClips.emplace(soundName).second) {
        std::string folders;
        for (std::string_view folder : QirMusicDefine::soundsPaths) folders += " " + std::string(folder);
        Debuger::LogError("QirMusicMgr: no sound clip \"" + std::string(soundName) + "\" in" + folders);
    }
    return nullptr;
}

// Music

bool QirMusicMgr::PlayBGM(std::string_view soundName, float volume) {
    return PlayBGM(GetAudioClip(soundName), volume);
}

bool QirMusicMgr::PlayBGM(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
    if (!clip || !m_BGM)
        return false;
    // A fade still running would go on to change or stop the new track.
    CheckFadeRoutineAndStop();
    StartBGM(clip, volume);
    return true;
}

bool QirMusicMgr::PlayBGMFadeIn(std::string_view soundName, float fadeInTime, float volume,
                                std::function<void()> onFinish) {
    return PlayBGMFadeIn(GetAudioClip(soundName), fadeInTime, volume, std::move(onFinish));
}

bool QirMusicMgr::PlayBGMFadeIn(const std::shared_ptr<engine::AudioClip>& clip, float fadeInTime,
                                float volume, std::function<void()> onFinish) {
    if (!clip || !m_BGM)
        return false;
    StartFade(FadeInBGM(clip, fadeInTime, volume, std::move(onFinish)));
    return true;
}

// Runs as two fades in a row: the end of the fade-out starts the fade-in. If no music is playing,
// the callback runs at once and fadeOutTime has no effect.
void QirMusicMgr::CrossFadeBGM(std::string_view soundName, float fadeOutTime, float fadeInTime,
                               float volume) {
    if (IsBGMPlayingWith(soundName))
        return;
    // The name is copied because the view may no longer be valid when the fade-out ends.
    StopBGMFadeOut(fadeOutTime, [this, name = std::string(soundName), fadeInTime, volume] {
        PlayBGMFadeIn(name, fadeInTime, volume);
    });
}

void QirMusicMgr::CrossFadeBGM(const std::shared_ptr<engine::AudioClip>& clip, float fadeOutTime,
                               float fadeInTime, float volume) {
    if (IsBGMPlayingWith(clip))
        return;
    StopBGMFadeOut(fadeOutTime,
                   [this, clip, fadeInTime, volume] { PlayBGMFadeIn(clip, fadeInTime, volume); });
}

void QirMusicMgr::StopBGM(bool clearCurrentClip) {
    // Cleared before the source is checked, so the wish to hear music ends even when the source is
    // gone.
    m_IsBGMWanted = false;
    engine::AudioSource* bgm = m_BGM.Get();
    if (!bgm)
        return;
    bgm->Stop();
    if (clearCurrentClip)
        bgm->SetClip(nullptr);
}

void QirMusicMgr::StopBGMFadeOut(float fadeOutTime, std::function<void()> onFinish) {
    engine::AudioSource* bgm = m_BGM.Get();
    if (!bgm)
        return;
    // Cleared at the start of the fade, so switching music off and on again midway does not bring
    // the outgoing track back.
    m_IsBGMWanted = false;
    // Nothing is audible to fade, so onFinish runs inside this call instead of some frames later.
    if (!bgm->isPlaying()) {
        if (onFinish)
            onFinish();
        return;
    }
    StartFade(FadeOutBGM(fadeOutTime, std::move(onFinish)));
}

// A running fade sets the volume again each frame, so a value set from outside during a fade does
// not last.
void QirMusicMgr::SetBGMVolume(float volume) {
    if (engine::AudioSource* bgm = m_BGM.Get())
        bgm->SetVolume(volume);
}

bool QirMusicMgr::IsBGMPlaying() const {
    const engine::AudioSource* bgm = m_BGM.Get();
    return bgm && bgm->isPlaying();
}

bool QirMusicMgr::IsBGMPlayingWith(std::string_view soundName) {
    // The lookup may load the clip and add it to the table, which is why this overload is not
    // const.
    return IsBGMPlayingWith(GetAudioClip(soundName));
}

bool QirMusicMgr::IsBGMPlayingWith(const std::shared_ptr<engine::AudioClip>& clip) const {
    return clip && IsBGMPlaying() && m_BGM->clip() == clip;
}

void QirMusicMgr::CheckFadeRoutineAndStop() {
    if (m_CurrentBGMFadeRoutine == 0)
        return;
    StopRoutine(m_CurrentBGMFadeRoutine);
    m_CurrentBGMFadeRoutine = 0;
}

// Sets everything the track needs on each start, as an earlier fade-out leaves the volume at 0.
// With music off the clip is only prepared, and EnableBGM plays it later because it is marked as
// wanted.
void QirMusicMgr::StartBGM(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
    engine::AudioSource* bgm = m_BGM.Get();
    if (!bgm)
        return;
    bgm->Stop();
    bgm->SetClip(clip);
    bgm->SetVolume(volume);
    bgm->SetLoop(true);
    bgm->SetSpatialBlend(engine::AudioSource::kFlat);
    m_IsBGMWanted = true;
    if (m_IsBGMOn)
        bgm->Play();
}

// The old fade is stopped first, since two fades would both write the volume of the same source.
void QirMusicMgr::StartFade(engine::Routine fade) {
    CheckFadeRoutineAndStop();
    m_CurrentBGMFadeRoutine = StartRoutine(std::move(fade));
}

// How much of a fade one frame covers, in real time so that fades run in a paused game.
float QirMusicMgr::FadeStep(float fadeTime) const {
    // The minimum keeps a zero or negative time from dividing by zero or running backwards. With
    // fadeTime 0 and a frame of 0.016 s the step is 0.016 / 0.0001 = 160, so the fade is complete
    // in one step.
    return time().unscaledDeltaTime() / std::max(fadeTime, kMinFadeTime);
}

// The clip is taken by value because the routine outlives the call that created it. With music off
// the fade still runs silently and calls onFinish at its end.
engine::Routine QirMusicMgr::FadeInBGM(std::shared_ptr<engine::AudioClip> clip, float fadeInTime,
                                       float volume, std::function<void()> onFinish) {
    StartBGM(clip, 0.0f);
    float fraction = 0.0f;
    while (fraction < 1.0f) {
        // With a volume of 0.8, a fade of 2 s and frames of 0.5 s, the fraction grows by 0.25 and
        // the volume goes 0.2, 0.4, 0.6, 0.8.
        fraction += FadeStep(fadeInTime);
        SetBGMVolume(std::clamp(fraction, 0.0f, 1.0f) * volume);
        co_yield engine::Wait::NextFrame();
    }
    // Cleared before onFinish, which may start another fade: clearing it afterwards would wipe the
    // new fade's id, and leaving it set would make StartFade stop the routine that is still
    // running.
    m_CurrentBGMFadeRoutine = 0;
    if (onFinish)
        onFinish();
}

engine::Routine QirMusicMgr::FadeOutBGM(float fadeOutTime, std::function<void()> onFinish) {
    // Fades from the current volume, not from full, so cutting into a half-finished fade-in makes
    // no jump. From 0.4, a fraction of 0.25 gives 0.3.
    const float startVolume = m_BGM ? m_BGM->volume() : 0.0f;
    float fraction = 0.0f;
    while (fraction < 1.0f) {
        fraction += FadeStep(fadeOutTime);
        SetBGMVolume(startVolume * (1.0f - std::clamp(fraction, 0.0f, 1.0f)));
        co_yield engine::Wait::NextFrame();
    }
    if (engine::AudioSource* bgm = m_BGM.Get())
        bgm->Stop();
    // Cleared first for the same reason as in FadeInBGM; CrossFadeBGM relies on it, as its
    // callback starts the next fade from here.
    m_CurrentBGMFadeRoutine = 0;
    if (onFinish)
        onFinish();
}

// Sounds

bool QirMusicMgr::PlaySound2D(std::string_view soundName, bool isloop, float volume) {
    return PlaySound2D(GetAudioClip(soundName), isloop, volume);
}

bool QirMusicMgr::PlaySound2D(const std::shared_ptr<engine::AudioClip>& clip, bool isloop, float volume) {
    return RequestSound({.clip = clip, .is3D = false, .volume = volume, .isloop = isloop});
}

bool QirMusicMgr::PlaySound3D(std::string_view soundName, engine::Vector3 atPosition, float volume) {
    return PlaySound3D(GetAudioClip(soundName), atPosition, volume);
}

bool QirMusicMgr::PlaySound3D(const std::shared_ptr<engine::AudioClip>& clip, engine::Vector3 atPosition,
                              float volume) {
    return RequestSound(
        {.clip = clip, .is3D = true, .position = atPosition, .volume = volume, .isloop = false});
}

bool QirMusicMgr::RequestSound(SoundPlayInfo request) {
    const engine::AudioClip* clip = request.clip.get();
    if (!clip)
        return false;
    // The clip's own name replaces whatever the caller used, so requests by name and by clip are
    // recognised as the same sound.
    request.soundName = clip->name();
    request.playMode = m_PlayMode;
    // The first request keeps its settings and the repeat's are dropped. Two requests for one clip
    // at volumes 0.3 and 1.0 give one sound at 0.3, and both callers get true.
    if (IsRequested(request))
        return true;
    // An Immediate request is listed too, though it plays right away: the entry is what later
    // requests in the frame are compared with.
    m_SoundPlayList.push_back(std::move(request));
    if (m_PlayMode == PlayMode::Immediate)
        PlayRequest(m_SoundPlayList.back());
    return true;
}

bool QirMusicMgr::IsRequested(const SoundPlayInfo& request) const {
    return std::any_of(m_SoundPlayList.begin(), m_SoundPlayList.end(), [&](const SoundPlayInfo& waiting) {
        return waiting.soundName == request.soundName || waiting.clip == request.clip;
    });
}

void QirMusicMgr::PlayRequest(const SoundPlayInfo& request) {
    // With sounds off the request is dropped, not kept for later, although RequestSound has
    // already answered true.
    if (!m_IsSoundOn)
        return;
    AudioSourceInfo* info = m_SoundSource->PopIdleSource();
    if (!info)
        return;
    engine::AudioSource* source = info->source.Get();
    if (request.is3D)
        info->go->transform().SetPosition(request.position);
    // Pooled sources are reused, so volume, loop and blend are all set before each play, as Play
    // takes them from the source.
    source->SetVolume(request.volume);
    source->SetLoop(!request.is3D && request.isloop);
    source->SetSpatialBlend(request.is3D ? engine::AudioSource::kPositioned : engine::AudioSource::kFlat);
    info->Play(request.clip);
}

void QirMusicMgr::PlayWaitingRequests() {
    // Immediate requests played when they came.
    for (const SoundPlayInfo& request : m_SoundPlayList) {
        if (request.playMode != PlayMode::Immediate)
            PlayRequest(request);
    }
    // Cleared whether or not anything was heard, so requests made while sounds are off do not
    // burst out when they come back on.
    m_SoundPlayList.clear();
}

void QirMusicMgr::Update() {
    // Sweeping first returns finished sources to the idle list, so the waiting requests can reuse
    // them instead of needing new ones.
    m_SoundSource->Sweep();
    if (m_PlayMode == PlayMode::EveryFrame)
        PlayWaitingRequests();
}

// After the last LateUpdate, so a request made anywhere in the frame is merged with the others.
engine::Routine QirMusicMgr::AfterEveryFrame() {
    for (;;) {
        co_yield engine::Wait::EndOfFrame();
        // In EveryFrame mode neither branch applies, and the list stays for the next Update.
        if (m_PlayMode == PlayMode::Immediate) {
            m_SoundPlayList.clear();
        } else if (m_PlayMode == PlayMode::AfterFrame) {
            PlayWaitingRequests();
        }
    }
}

bool QirMusicMgr::IsSoundPlaying(std::string_view soundName) const {
    return m_SoundSource->IsPlaying(soundName);
}

void QirMusicMgr::StopSound(const std::shared_ptr<engine::AudioClip>& clip) {
    m_SoundSource->Stop(clip);
}

void QirMusicMgr::StopSound(std::string_view clipName) {
    m_SoundSource->Stop(clipName);
}

void QirMusicMgr::StopAllSound() {
    m_SoundSource->StopAll();
}

std::shared_ptr<QirMusicPlayer> QirMusicMgr::CreateSoundPlayer() {
    // A player without a name cannot be reached by StopAndReleaseSoundPlayer; its holder has to
    // release it.
    return CreateSoundPlayer(std::string());
}

std::shared_ptr<QirMusicPlayer> QirMusicMgr::CreateSoundPlayer(std::string name) {
    return m_SoundSource->CreateSoundPlayer(std::move(name));
}

void QirMusicMgr::StopAndReleaseSoundPlayer(std::string_view name) {
    m_SoundSource->StopAndReleaseSoundPlayer(name);
}

// Channels

void QirMusicMgr::EnableBGM() {
    if (m_IsBGMOn)
        return;
    m_IsBGMOn = true;
    engine::AudioSource* bgm = m_BGM.Get();
    // The clip alone is not enough to go by, since StopBGM keeps it unless told to clear it.
    if (bgm && bgm->clip() && m_IsBGMWanted)
        bgm->Play();
    onBGMEnableChanged.Raise(true);
}

void QirMusicMgr::DisableBGM() {
    if (!m_IsBGMOn)
        return;
    // The clip and m_IsBGMWanted stay untouched, which is how EnableBGM knows what to play again.
    if (engine::AudioSource* bgm = m_BGM.Get())
        bgm->Stop();
    m_IsBGMOn = false;
    onBGMEnableChanged.Raise(false);
}

// Nothing is restarted here: loops that DisableSound stopped have to be requested again.
void QirMusicMgr::EnableSound() {
    if (m_IsSoundOn)
        return;
    m_IsSoundOn = true;
    onSoundEnableChanged.Raise(true);
}

void QirMusicMgr::DisableSound() {
    if (!m_IsSoundOn)
        return;
    StopAllSound();
    // Changed before the event is raised, so a listener that asks IsSoundOn gets the new state.
    m_IsSoundOn = false;
    onSoundEnableChanged.Raise(false);
}

}  // namespace framework
