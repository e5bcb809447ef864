/*
 * Drives one engine audio source lent by a pool. The playback getters and setters go through
 * Source(), so once that is null the setters do nothing and the getters answer false or 0. Both
 * Play overloads end in the clip one, which stops the old clip before it asks the manager whether
 * sounds are on. Release hands the source back and leaves the player inert.
 */
#include "framework/audio/SoundPlayer.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioSourceInfo.h"
#include "framework/audio/QirMusicMgr.h"
#include "framework/audio/QirMusicSource.h"

namespace framework {
namespace {

constexpr float kFlatBlendTolerance = 1e-3f;

bool SoundIsOn() {
    const QirMusicMgr* manager = QirMusicMgr::InstanceNotAutoCreate();
    return manager && manager->IsSoundOn();
}

}  // namespace

SoundPlayer::SoundPlayer(std::string name, AudioSourceInfo& audioSourceInfo, QirMusicSource& soundSource)
    : m_name(std::move(name)), m_audioSourceInfo(&audioSourceInfo), m_soundSource(&soundSource) {}

engine::AudioSource* SoundPlayer::Source() const {
    return m_audioSourceInfo ? m_audioSourceInfo->source.Get() : nullptr;
}

bool SoundPlayer::IsPlaying() const {
    const engine::AudioSource* source = Source();
    return source && source->isPlaying();
}

bool SoundPlayer::Is2D() const {
    const engine::AudioSource* source = Source();
    // Blend is a float, so near-zero values count as flat: 0.0005 is 2D, 0.01 is not.
    return source && std::abs(source->spatialBlend()) < kFlatBlendTolerance;
}

void SoundPlayer::SetIs2D(bool is2D) {
    if (engine::AudioSource* source = Source())
        source->SetSpatialBlend(is2D ? engine::AudioSource::kFlat : engine::AudioSource::kPositioned);
}

float SoundPlayer::Volume() const {
    const engine::AudioSource* source = Source();
    return source ? source->volume() : 0.0f;
}

void SoundPlayer::SetVolume(float volume) {
    if (engine::AudioSource* source = Source())
        source->SetVolume(volume);
}

bool SoundPlayer::Loop() const {
    const engine::AudioSource* source = Source();
    return source && source->loop();
}

void SoundPlayer::SetLoop(bool loop) {
    if (engine::AudioSource* source = Source())
        source->SetLoop(loop);
}

void SoundPlayer::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    // Stopping comes before the sound check, so a call made with sounds off still silences the
    // previous clip.
    Stop();
    if (m_audioSourceInfo && SoundIsOn())
        m_audioSourceInfo->Play(clip);
}

void SoundPlayer::Play(std::string_view soundName) {
    QirMusicMgr* manager = QirMusicMgr::InstanceNotAutoCreate();
    // Without a manager the clip is null, and the call then only stops what was playing.
    Play(manager ? manager->GetAudioClip(soundName) : std::shared_ptr<engine::AudioClip>());
}

void SoundPlayer::Stop() {
    if (engine::AudioSource* source = Source())
        source->Stop();
}

void SoundPlayer::Release() {
    if (!m_soundSource)
        return;
    // Both pointers are copied and cleared before the pool is called, so a nested or repeated
    // Release returns at the check above.
    QirMusicSource* pool = m_soundSource;
    AudioSourceInfo* info = m_audioSourceInfo;
    Detach();
    pool->ReleasePlayer(*this, *info);
}

void SoundPlayer::Detach() {
    m_audioSourceInfo = nullptr;
    m_soundSource = nullptr;
}

}  // namespace framework
