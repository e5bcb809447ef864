/*
 * Plays clips on SDL_mixer channels. Start fetches or makes the converted chunk, takes a channel
 * of the wanted group, sets its mix and plays, then returns an id that channelOf maps back to the
 * channel for Stop, IsPlaying and SetMix. Update drops converted chunks that are no longer wanted.
 * A channel becomes available again through Stop on its voice, not by its sound running out. An
 * index in `channels` is also the SDL_mixer channel number, so entries must not be reordered.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/resources/AudioClip.h"

namespace engine {
namespace {

constexpr int kOutputChannels = 2;  // stereo, so sources can be panned
constexpr int kChannelGrowth = 8;
constexpr float kFullPanLevel = 255.0f;
// Set once the device is open and cleared as the last step of the destructor, so another Open
// succeeds only after a full shutdown.
bool g_open = false;

// A clip converted once to the device's format; SDL_mixer plays straight from `pcm`.
// It goes when its clip has no holder left.
struct Chunk {
    // Weak, so that the cache does not keep a clip alive.
    std::weak_ptr<AudioClip> clip;
    // The Mix_Chunk points into this buffer, so it must not be resized or reassigned once the
    // chunk is loaded.
    std::vector<Uint8> pcm;
    Mix_Chunk* chunk = nullptr;

    Chunk() = default;
    // A copy would free the same Mix_Chunk twice.
    Chunk(const Chunk&) = delete;
    Chunk& operator=(const Chunk&) = delete;
    // Mix_FreeChunk halts every channel still playing it first.
    ~Chunk() { Mix_FreeChunk(chunk); }
};

struct Channel {
    AudioGroup group = AudioGroup::Effects;
    // 0 marks the channel as free for FreeChannel.
    VoiceId voice = 0;
};

// The SYS formats use the machine's own byte order. A value outside the enum ends in nullopt,
// which makes Convert give up.
std::optional<SDL_AudioFormat> SdlFormatOf(AudioClip::SampleFormat format) {
    switch (format) {
        case AudioClip::SampleFormat::U8:
            return AUDIO_U8;
        case AudioClip::SampleFormat::S8:
            return AUDIO_S8;
        case AudioClip::SampleFormat::S16:
            return AUDIO_S16SYS;
        case AudioClip::SampleFormat::S32:
            return AUDIO_S32SYS;
        case AudioClip::SampleFormat::F32:
            return AUDIO_F32SYS;
    }
    return std::nullopt;
}

Uint8 PanLevel(float side) {
    return static_cast<Uint8>(kFullPanLevel * std::clamp(side, 0.0f, 1.0f));
}

}  // namespace

struct MixerAudioBackend::Impl {
    // Frequency, format and channel count are overwritten by Mix_QuerySpec in Open, since the
    // device may settle on other values than those asked for. Convert targets what is stored here.
    int frequency = 0;
    Uint16 format = AUDIO_S16SYS;
    int outputChannels = kOutputChannels;
    std::vector<Channel> channels;
    std::unordered_map<VoiceId, int> channelOf;
    std::unordered_map<const AudioClip*, std::unique_ptr<Chunk>> chunks;
    size_t keptConvertedBytes = 0;
    VoiceId nextVoice = 1;

    bool IsPlaying(const Chunk& chunk) const;
    Chunk* ChunkFor(const std::shared_ptr<AudioClip>& clip);
    std::unique_ptr<Chunk> Convert(const std::shared_ptr<AudioClip>& clip) const;
    int FreeChannel(AudioGroup group);
    void AddChannels(AudioGroup group, int count);
    static void ApplyMix(int channel, const AudioMix& mix);
};

std::unique_ptr<Chunk> MixerAudioBackend::Impl::Convert(const std::shared_ptr<AudioClip>& clip) const {
    const std::optional<SDL_AudioFormat> clipFormat = SdlFormatOf(clip->format().sample);
    SDL_AudioCVT cvt;
    if (!clipFormat ||
        SDL_BuildAudioCVT(&cvt, *clipFormat, static_cast<Uint8>(clip->channels()), clip->sampleRate(), format,
                          static_cast<Uint8>(outputChannels), frequency) < 0) {
        return nullptr;
    }
    auto chunk = std::make_unique<Chunk>();
    chunk->clip = clip;
    const size_t bytes = clip->samples().size();
    // SDL converts in place through wider samples than it ends with: the chunk keeps only
    // what the conversion left, not the room it took.
    auto scratch = std::make_unique_for_overwrite<Uint8[]>(bytes * static_cast<size_t>(cvt.len_mult));
    std::memcpy(scratch.get(), clip->samples().data(), bytes);
    cvt.buf = scratch.get();
    cvt.len = static_cast<int>(bytes);
    // Returning here destroys a Chunk whose pointer is still null, which Mix_FreeChunk ignores.
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0)
        return nullptr;
    // len_cvt is the result's size only after SDL_ConvertAudio has run; with matching formats the
    // input size stands. 1000 bytes of mono U8 at the device's rate become 4000 bytes of stereo
    // S16.
    const size_t converted = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : bytes;
    chunk->pcm.assign(scratch.get(), scratch.get() + converted);
    // SDL_mixer keeps the pointer and copies nothing. Moving the unique_ptr afterwards leaves the
    // Chunk and its samples where they are.
    chunk->chunk = Mix_QuickLoad_RAW(chunk->pcm.data(), static_cast<Uint32>(converted));
    return chunk->chunk ? std::move(chunk) : nullptr;
}

Chunk* MixerAudioBackend::Impl::ChunkFor(const std::shared_ptr<AudioClip>& clip) {
    // An entry whose clip is gone may sit at a new clip's address until the next update.
    if (auto it = chunks.find(clip.get()); it != chunks.end() && it->second->clip.lock() == clip)
        return it->second.get();
    std::unique_ptr<Chunk> chunk = Convert(clip);
    // A failure is not cached, so the next Start of this clip tries the conversion again.
    if (!chunk)
        return nullptr;
    // Replaces a stale entry at the same address, whose destructor halts its channels. The
    // returned pointer survives rehashing because the map holds the Chunk through a unique_ptr,
    // but it must not be kept past the next Update.
    return chunks.insert_or_assign(clip.get(), std::move(chunk)).first->second.get();
}

bool MixerAudioBackend::Impl::IsPlaying(const Chunk& chunk) const {
    for (int channel = 0; channel < static_cast<int>(channels.size()); ++channel) {
        // Mix_GetChunk still reports the last chunk after a channel has finished, so Mix_Playing
        // has to be asked as well.
        if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == chunk.chunk)
            return true;
    }
    return false;
}

void MixerAudioBackend::Impl::AddChannels(AudioGroup group, int count) {
    for (int i = 0; i < count; ++i) channels.push_back({group, 0});
    // Takes the new total, not the number to add. Growing at the end leaves existing channel
    // numbers, and the voices on them, untouched.
    Mix_AllocateChannels(static_cast<int>(channels.size()));
}

// Takes the first free channel of the group or grows the group. With the default 2 music and 32
// effect channels, a third music voice adds channels 34 to 41 and gets 34.
int MixerAudioBackend::Impl::FreeChannel(AudioGroup group) {
    for (size_t i = 0; i < channels.size(); ++i) {
        if (channels[i].group == group && channels[i].voice == 0)
            return static_cast<int>(i);
    }
    const int first = static_cast<int>(channels.size());
    AddChannels(group, kChannelGrowth);
    return first;
}

void MixerAudioBackend::Impl::ApplyMix(int channel, const AudioMix& mix) {
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(mix.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    // Panning only lowers the far side: pan 0.5 gives left 127 and right 1.5, clamped to 255. Pan
    // 0 leaves both at 255.
    Mix_SetPanning(channel, PanLevel(1.0f - mix.pan), PanLevel(1.0f + mix.pan));
}

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(const MixerSettings& settings,
                                                           std::string& error) {
    if (g_open) {
        error = "SDL_mixer is already open";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(settings.frequency, AUDIO_S16SYS, kOutputChannels, settings.bufferFrames) < 0) {
        error = Mix_GetError();
        // Balances the SDL_InitSubSystem above, as the destructor will not run for a failed open.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    g_open = true;
    auto impl = std::make_unique<Impl>();
    impl->keptConvertedBytes = settings.keptConvertedBytes;
    Mix_QuerySpec(&impl->frequency, &impl->format, &impl->outputChannels);
    impl->AddChannels(AudioGroup::Music, settings.musicChannels);
    impl->AddChannels(AudioGroup::Effects, settings.effectChannels);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(std::move(impl)));
}

MixerAudioBackend::MixerAudioBackend(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

MixerAudioBackend::~MixerAudioBackend() {
    // The order matters: playback stops, then the chunks are freed while SDL_mixer is still open,
    // and only then does the device close. Without the explicit clear the chunks would be freed
    // after Mix_CloseAudio, when m_impl goes.
    Mix_HaltChannel(-1);
    m_impl->chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

VoiceId MixerAudioBackend::Start(const std::shared_ptr<AudioClip>& clip, const VoiceStart& start) {
    Chunk* chunk = m_impl->ChunkFor(clip);
    if (!chunk)
        return 0;
    const int channel = m_impl->FreeChannel(start.group);
    // Set before playing, so the sound does not begin with the volume and pan of the channel's
    // previous voice.
    Impl::ApplyMix(channel, start.mix);
    // -1 repeats without end, 0 plays once. On failure the channel's voice is still 0, so it stays
    // free.
    if (Mix_PlayChannel(channel, chunk->chunk, start.loop ? -1 : 0) < 0)
        return 0;
    const VoiceId voice = m_impl->nextVoice++;
    m_impl->channels[static_cast<size_t>(channel)].voice = voice;
    m_impl->channelOf[voice] = channel;
    return voice;
}

void MixerAudioBackend::Stop(VoiceId voice) {
    auto it = m_impl->channelOf.find(voice);
    if (it == m_impl->channelOf.end())
        return;
    Mix_HaltChannel(it->second);
    m_impl->channels[static_cast<size_t>(it->second)].voice = 0;
    m_impl->channelOf.erase(it);
}

bool MixerAudioBackend::IsPlaying(VoiceId voice) const {
    auto it = m_impl->channelOf.find(voice);
    // A voice whose sound has run out answers false here, though its map entry remains until Stop.
    return it != m_impl->channelOf.end() && Mix_Playing(it->second) != 0;
}

void MixerAudioBackend::SetMix(VoiceId voice, const AudioMix& mix) {
    if (auto it = m_impl->channelOf.find(voice); it != m_impl->channelOf.end())
        Impl::ApplyMix(it->second, mix);
}

void MixerAudioBackend::Update(double) {
    // Converted clips go with their clip; freeing one halts whatever still plays it.
    std::erase_if(m_impl->chunks, [this](const auto& entry) {
        const Chunk& chunk = *entry.second;
        // The channel scan runs only for chunks over the limit. At 44100 Hz in 16-bit stereo,
        // 176400 bytes a second, the default limit of 1048576 bytes is about 5.9 seconds of sound.
        const bool bigAndSilent = chunk.pcm.size() > m_impl->keptConvertedBytes && !m_impl->IsPlaying(chunk);
        return chunk.clip.expired() || bigAndSilent;
    });
}

size_t MixerAudioBackend::convertedClipCount() const {
    return m_impl->chunks.size();
}

int MixerAudioBackend::channelCount() const {
    return static_cast<int>(m_impl->channels.size());
}

}  // namespace engine
