/*
 * Pools audio sources by moving their records between an idle and an in-use list. PopIdleSource
 * hands out a record, making a source if none is idle, and Sweep or a stop brings it back through
 * ReturnToIdle. Sources lent to a SoundPlayer are marked as held, which keeps them in use until
 * ReleasePlayer. The lists own the records through unique_ptr, so a record's address stays the
 * same while it changes lists, and pointers to it remain valid until it is erased.
 */
#include "framework/audio/QirMusicSource.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "framework/audio/SoundPlayer.h"

namespace framework {

QirMusicSource::QirMusicSource(engine::GameObject& root, int preloadCount, int maxCount)
    : m_Root(root), m_MaxCount(maxCount) {
    for (int i = 0; i < preloadCount; ++i) CreateSource();
}

// Callers may still share these players, which were given references to this pool and its records,
// so they are detached before both go.
QirMusicSource::~QirMusicSource() {
    for (const auto& player : m_SoundPlayerList) player->Detach();
}

bool QirMusicSource::CreateSource() {
    engine::GameObject* root = m_Root.Get();
    // The limit counts idle and used sources together; a maxCount of -1 skips the check.
    if (!root || (m_MaxCount > 0 && SourceCount() >= m_MaxCount))
        return false;
    engine::GameObject& object =
        root->scene().CreateGameObject("sound_" + std::to_string(SourceCount()), &root->transform());
    auto* source = object.AddComponent<engine::AudioSource>();
    source->SetPlayOnStart(false);
    source->SetLoop(false);
    auto info = std::make_unique<AudioSourceInfo>();
    info->source = source;
    info->go = object;
    Reset(*info);
    m_AudioSourceIdleList.push_back(std::move(info));
    return true;
}

// Volume and spatial blend are not reset, so whoever takes the source next has to set them.
void QirMusicSource::Reset(AudioSourceInfo& info) {
    info.clip = nullptr;
    if (engine::AudioSource* source = info.source.Get()) {
        source->SetClip(nullptr);
        source->SetPlayOnStart(false);
        source->SetLoop(false);
    }
    if (engine::GameObject* object = info.go.Get()) {
        object->SetActive(false);
        object->transform().SetLocalPosition(engine::Vector3::Zero());
    }
}

AudioSourceInfo* QirMusicSource::PopIdleSource() {
    // A source destroyed with its objects (a scene torn down under us) is forgotten.
    std::erase_if(m_AudioSourceIdleList, [](const auto& info) { return info->source.IsNull(); });
    if (m_AudioSourceIdleList.empty() && !CreateSource())
        return nullptr;
    // Taken from the front while returns go to the back, so the source idle longest is used first.
    m_AudioSourceUsingList.push_back(std::move(m_AudioSourceIdleList.front()));
    m_AudioSourceIdleList.erase(m_AudioSourceIdleList.begin());
    AudioSourceInfo& info = *m_AudioSourceUsingList.back();
    info.go->SetActive(true);
    return &info;
}

// The iterator is invalid after this call, and the entries behind it move down by one.
void QirMusicSource::ReturnToIdle(InfoList::iterator inUse) {
    Reset(**inUse);
    m_AudioSourceIdleList.push_back(std::move(*inUse));
    m_AudioSourceUsingList.erase(inUse);
}

template <class Matches>
void QirMusicSource::StopWhere(Matches matches) {
    // With three entries, returning index 1 moves the old index 2 into its place; that one was
    // already visited, and the loop goes on with 0. Testing before the decrement also ends the
    // loop correctly for an empty list.
    for (size_t i = m_AudioSourceUsingList.size(); i-- > 0;) {
        AudioSourceInfo& info = *m_AudioSourceUsingList[i];
        if (!matches(info))
            continue;
        if (engine::AudioSource* source = info.source.Get())
            source->Stop();
        if (!info.heldByPlayer)
            ReturnToIdle(m_AudioSourceUsingList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void QirMusicSource::Sweep() {
    for (size_t i = m_AudioSourceUsingList.size(); i-- > 0;) {
        const auto inUse = m_AudioSourceUsingList.begin() + static_cast<std::ptrdiff_t>(i);
        const engine::AudioSource* source = (*inUse)->source.Get();
        if (!source) {
            // A player still points at its record; Release hands it back.
            if (!(*inUse)->heldByPlayer)
                m_AudioSourceUsingList.erase(inUse);
        } else if (!(*inUse)->heldByPlayer && !source->isPlaying()) {
            ReturnToIdle(inUse);
        }
    }
}

// Looks only at sources in use, so a request still waiting in the manager's list does not count as
// playing.
bool QirMusicSource::IsPlaying(std::string_view clipName) const {
    return std::any_of(m_AudioSourceUsingList.begin(), m_AudioSourceUsingList.end(), [&](const auto& info) {
        const engine::AudioClip* clip = info->clip.get();
        const engine::AudioSource* source = info->source.Get();
        return clip && clip->name() == clipName && source && source->isPlaying();
    });
}

void QirMusicSource::Stop(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip)
        return;
    StopWhere([&](const AudioSourceInfo& info) { return info.clip == clip; });
}

void QirMusicSource::Stop(std::string_view clipName) {
    StopWhere([&](const AudioSourceInfo& info) {
        const engine::AudioClip* clip = info.clip.get();
        return clip && clip->name() == clipName;
    });
}

void QirMusicSource::StopAll() {
    StopWhere([](const AudioSourceInfo&) { return true; });
}

std::shared_ptr<QirMusicPlayer> QirMusicSource::CreateSoundPlayer(std::string name) {
    AudioSourceInfo* info = PopIdleSource();
    if (!info)
        return nullptr;
    // Without this mark the next sweep would find a source that is not playing yet and take it
    // back before the player's first Play.
    info->heldByPlayer = true;
    auto player = std::make_shared<SoundPlayer>(std::move(name), *info, *this);
    m_SoundPlayerList.push_back(player);
    return player;
}

void QirMusicSource::StopAndReleaseSoundPlayer(std::string_view name) {
    if (name.empty())
        return;
    auto it = std::find_if(m_SoundPlayerList.begin(), m_SoundPlayerList.end(),
                           [&](const auto& player) { return player->Name() == name; });
    if (it == m_SoundPlayerList.end())
        return;
    const std::shared_ptr<SoundPlayer> player = *it;  // alive while it unregisters itself
    player->Stop();
    player->Release();
}

void QirMusicSource::ReleasePlayer(const SoundPlayer& player, AudioSourceInfo& info) {
    // Matched by address because several players may share a name.
    std::erase_if(m_SoundPlayerList, [&](const auto& entry) { return entry.get() == &player; });
    info.heldByPlayer = false;
    if (engine::AudioSource* source = info.source.Get())
        source->Stop();
    auto inUse = std::find_if(m_AudioSourceUsingList.begin(), m_AudioSourceUsingList.end(),
                              [&](const auto& entry) { return entry.get() == &info; });
    if (inUse != m_AudioSourceUsingList.end())
        ReturnToIdle(inUse);
}

}  // namespace framework
