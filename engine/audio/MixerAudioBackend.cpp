/*
 * Plays clips through SDL_mixer, one mixer channel to a voice. Start picks a free channel of the
 * group, then either plays the clip converted whole to the device's format, cached per clip, or
 * loops a silent chunk that a Stream fills from the clip's file on the mixer's thread. A channel
 * stays reserved after its sound ends until Stop is called for the voice, so the caller must stop
 * finished voices too. Update discards converted clips that are no longer wanted.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <optional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/AudioClip.h"

namespace engine {
namespace {

constexpr int kOutputChannels = 2;  // stereo, so sources can be panned
constexpr int kChannelGrowth = 8;
constexpr float kFullPanLevel = 255.0f;
bool g_open = false;

// A clip converted once to the device's format; SDL_mixer plays straight from `pcm`.
// It goes when its clip has no holder left.
struct Chunk {
    std::weak_ptr<AudioClip> clip;
    // Mix_QuickLoad_RAW does not copy, so this buffer must stay put and outlive `chunk`; the
    // destructor frees the chunk before the members go.
    std::vector<Uint8> pcm;
    Mix_Chunk* chunk = nullptr;

    Chunk() = default;
    Chunk(const Chunk&) = delete;
    Chunk& operator=(const Chunk&) = delete;
    // Mix_FreeChunk halts every channel still playing it first.
    ~Chunk() { Mix_FreeChunk(chunk); }
};

struct Channel {
    AudioGroup group = AudioGroup::Effects;
    // 0 marks the channel as free; otherwise this is the voice that holds it, sounding or already
    // finished.
    VoiceId voice = 0;
};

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

// ApplyMix passes 1 - pan for the left and 1 + pan for the right, so the louder side exceeds 1 and
// is clamped: pan 0.5 gives 127 on the left and 255 on the right, and the centre leaves both at
// 255.
Uint8 PanLevel(float side) {
    return static_cast<Uint8>(kFullPanLevel * std::clamp(side, 0.0f, 1.0f));
}

// A long clip played from its file: the channel loops a short silent chunk and this
// effect overwrites it with the file's samples, converted as they are read, so only a
// few device buffers are resident. The effect runs on the mixer's thread; the main
// thread frees the stream only after halting its channel, which waits for the effect.
class Stream {
public:
    static std::unique_ptr<Stream> Open(const AudioClip& clip, SDL_AudioFormat format, int channels,
                                        int frequency, int bufferBytes, bool loop);
    ~Stream();
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    Mix_Chunk* silence() const { return m_silence; }
    bool ended() const { return m_ended.load(); }
    static void Fill(int channel, void* stream, int length, void* self);

private:
    Stream() = default;
    void ReadMore(int wanted);

    SDL_RWops* m_file = nullptr;
    SDL_AudioStream* m_convert = nullptr;
    size_t m_dataOffset = 0;
    size_t m_dataBytes = 0;
    size_t m_read = 0;
    bool m_loop = false;
    // Set on the mixer's thread in ReadMore and read by the main thread through IsPlaying, hence
    // atomic.
    std::atomic<bool> m_ended = false;
    std::vector<Uint8> m_silencePcm;
    Mix_Chunk* m_silence = nullptr;
    std::vector<Uint8> m_block;
};

// The clip must have streamedFrom() set, which Prepare checks. An early return destroys a
// half-built stream, so the destructor has to accept parts that were never made.
std::unique_ptr<Stream> Stream::Open(const AudioClip& clip, SDL_AudioFormat format, int channels,
                                     int frequency, int bufferBytes, bool loop) {
    const AudioClip::StreamedFrom& from = *clip.streamedFrom();
    std::unique_ptr<Stream> stream(new Stream());
    stream->m_file = SDL_RWFromFile(from.file.string().c_str(), "rb");
    if (!stream->m_file || SDL_RWseek(stream->m_file, static_cast<Sint64>(from.dataOffset), RW_SEEK_SET) < 0) {
        Log::Error("SDL_mixer: cannot stream '" + from.file.string() + "' (" + SDL_GetError() + ")");
        return nullptr;
    }
    const std::optional<SDL_AudioFormat> clipFormat = SdlFormatOf(clip.format().sample);
    if (clipFormat) {
        stream->m_convert = SDL_NewAudioStream(*clipFormat, static_cast<Uint8>(clip.channels()), clip.sampleRate(),
                                               format, static_cast<Uint8>(channels), frequency);
    }
    if (!stream->m_convert)
        return nullptr;
    stream->m_dataOffset = from.dataOffset;
    stream->m_dataBytes = from.dataBytes;
    stream->m_loop = loop;
    stream->m_silencePcm.assign(static_cast<size_t>(bufferBytes), 0);
    stream->m_block.resize(static_cast<size_t>(bufferBytes));
    stream->m_silence = Mix_QuickLoad_RAW(stream->m_silencePcm.data(), static_cast<Uint32>(bufferBytes));
    return stream->m_silence ? std::move(stream) : nullptr;
}

// Freeing the chunk comes first because it halts a channel still playing it, before the converter
// and file that Fill uses are closed.
Stream::~Stream() {
    Mix_FreeChunk(m_silence);
    if (m_convert)
        SDL_FreeAudioStream(m_convert);
    if (m_file)
        SDL_RWclose(m_file);
}

// Tops up the converter until it holds `wanted` bytes of device-format output or the data ends.
// One block may not be enough, since conversion changes the size and the converter can hold input
// back for resampling.
void Stream::ReadMore(int wanted) {
    while (SDL_AudioStreamAvailable(m_convert) < wanted && !m_ended.load()) {
        if (m_read == m_dataBytes) {
            if (!m_loop) {
                // Flushing releases the samples held back for resampling. If 4096 bytes are wanted
                // and 1000 remain, the stream counts as ended and Fill pads the other 3096 with
                // zeros; if enough remain, the end is noticed in a later call.
                SDL_AudioStreamFlush(m_convert);
                m_ended = SDL_AudioStreamAvailable(m_convert) < wanted;
                return;
            }
            // The converter is not flushed here, so the end of the clip runs into its start with
            // no padding between them.
            m_read = 0;
            SDL_RWseek(m_file, static_cast<Sint64>(m_dataOffset), RW_SEEK_SET);
        }
        const size_t want = std::min(m_block.size(), m_dataBytes - m_read);
        const size_t got = SDL_RWread(m_file, m_block.data(), 1, want);
        // Reading nothing also ends a looping stream, which keeps an empty data range from
        // spinning here forever.
        if (got == 0 || SDL_AudioStreamPut(m_convert, m_block.data(), static_cast<int>(got)) < 0) {
            m_ended = true;  // a file cut short or gone: what was read is all there is
            return;
        }
        m_read += got;
    }
}

void Stream::Fill(int, void* stream, int length, void* self) {
    auto& source = *static_cast<Stream*>(self);
    source.ReadMore(length);
    const int got = std::max(0, SDL_AudioStreamGet(source.m_convert, stream, length));
    std::memset(static_cast<Uint8*>(stream) + got, 0, static_cast<size_t>(length - got));
}

}  // namespace

struct MixerAudioBackend::Impl {
    int frequency = 0;
    Uint16 format = AUDIO_S16SYS;
    int outputChannels = kOutputChannels;
    std::vector<Channel> channels;
    std::unordered_map<VoiceId, int> channelOf;
    // Keyed by address, which does not keep the clip alive; ChunkFor checks that the address still
    // means the same clip.
    std::unordered_map<const AudioClip*, std::unique_ptr<Chunk>> chunks;
    std::unordered_map<VoiceId, std::unique_ptr<Stream>> streams;
    int bufferBytes = 0;
    size_t keptConvertedBytes = 0;
    VoiceId nextVoice = 1;

    bool IsPlaying(const Chunk& chunk) const;
    Chunk* ChunkFor(const std::shared_ptr<AudioClip>& clip);
    std::unique_ptr<Chunk> Convert(const std::shared_ptr<AudioClip>& clip) const;
    // The chunk the channel plays: the clip converted, or the silence a stream fills.
    Mix_Chunk* Prepare(const std::shared_ptr<AudioClip>& clip, const VoiceStart& start, int channel,
                       std::unique_ptr<Stream>& stream);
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
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0)
        return nullptr;
    // len_cvt is set by SDL_ConvertAudio, so without a conversion the input size counts. For
    // example, 1,000 bytes of 16-bit mono become 2,000 when the device wants 16-bit stereo at the
    // same rate.
    const size_t converted = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : bytes;
    chunk->pcm.assign(scratch.get(), scratch.get() + converted);
    chunk->chunk = Mix_QuickLoad_RAW(chunk->pcm.data(), static_cast<Uint32>(converted));
    return chunk->chunk ? std::move(chunk) : nullptr;
}

Chunk* MixerAudioBackend::Impl::ChunkFor(const std::shared_ptr<AudioClip>& clip) {
    // An entry whose clip is gone may sit at a new clip's address until the next update.
    if (auto it = chunks.find(clip.get()); it != chunks.end() && it->second->clip.lock() == clip)
        return it->second.get();
    std::unique_ptr<Chunk> chunk = Convert(clip);
    if (!chunk)
        return nullptr;
    // Assigning destroys a stale entry found at this address, and its chunk with it. A failed
    // conversion returns earlier and leaves the map as it was.
    return chunks.insert_or_assign(clip.get(), std::move(chunk)).first->second.get();
}

bool MixerAudioBackend::Impl::IsPlaying(const Chunk& chunk) const {
    for (int channel = 0; channel < static_cast<int>(channels.size()); ++channel) {
        // Mix_GetChunk can still answer the last chunk of an idle channel, so only a channel that
        // is playing counts.
        if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == chunk.chunk)
            return true;
    }
    return false;
}

// For a streamed clip `stream` receives the object that the registered effect points to. The
// caller must keep it until the channel is halted or its effects are removed.
Mix_Chunk* MixerAudioBackend::Impl::Prepare(const std::shared_ptr<AudioClip>& clip, const VoiceStart& start,
                                            int channel, std::unique_ptr<Stream>& stream) {
    if (!clip->streamedFrom()) {
        Chunk* chunk = ChunkFor(clip);
        return chunk ? chunk->chunk : nullptr;
    }
    stream = Stream::Open(*clip, format, outputChannels, frequency, bufferBytes, start.loop);
    if (!stream || Mix_RegisterEffect(channel, &Stream::Fill, nullptr, stream.get()) == 0)
        return nullptr;
    return stream->silence();
}

void MixerAudioBackend::Impl::AddChannels(AudioGroup group, int count) {
    for (int i = 0; i < count; ++i) channels.push_back({group, 0});
    // Takes the new total, not the number to add. Entries are only appended, so channel numbers
    // already in use keep their meaning.
    Mix_AllocateChannels(static_cast<int>(channels.size()));
}

// Returns a channel without reserving it; Start does that by setting `voice` once playback has
// begun. When the group is full it grows instead of cutting a sound off: with 10 channels in
// total, 8 are added and index 10 is returned.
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
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    g_open = true;
    auto impl = std::make_unique<Impl>();
    impl->keptConvertedBytes = settings.keptConvertedBytes;
    impl->bufferBytes = settings.bufferFrames * kOutputChannels * static_cast<int>(sizeof(Sint16));
    // The device may have settled on other values than those asked for; clips are converted to
    // what it reports.
    Mix_QuerySpec(&impl->frequency, &impl->format, &impl->outputChannels);
    impl->AddChannels(AudioGroup::Music, settings.musicChannels);
    impl->AddChannels(AudioGroup::Effects, settings.effectChannels);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(std::move(impl)));
}

MixerAudioBackend::MixerAudioBackend(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

MixerAudioBackend::~MixerAudioBackend() {
    // Channels are halted and chunks and streams freed while the mixer is still open, since
    // freeing them calls into SDL_mixer.
    Mix_HaltChannel(-1);
    m_impl->chunks.clear();
    m_impl->streams.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

VoiceId MixerAudioBackend::Start(const std::shared_ptr<AudioClip>& clip, const VoiceStart& start) {
    const int channel = m_impl->FreeChannel(start.group);
    std::unique_ptr<Stream> stream;
    Mix_Chunk* chunk = m_impl->Prepare(clip, start, channel, stream);
    // Panning is an effect too: set after the stream's, it pans what the stream wrote.
    Impl::ApplyMix(channel, start.mix);
    // The silent chunk lasts about one buffer, so it must repeat even for a one-shot; the stream's
    // own ended() tells when that is over.
    const bool looped = start.loop || stream;
    if (!chunk || Mix_PlayChannel(channel, chunk, looped ? -1 : 0) < 0) {
        // Removes the effect before the local `stream` is destroyed, as the channel would
        // otherwise keep a dangling pointer to it. The channel was not marked as taken, so it can
        // be used again.
        Mix_UnregisterAllEffects(channel);
        return 0;
    }
    const VoiceId voice = m_impl->nextVoice++;
    if (stream)
        m_impl->streams.emplace(voice, std::move(stream));
    m_impl->channels[static_cast<size_t>(channel)].voice = voice;
    m_impl->channelOf[voice] = channel;
    return voice;
}

void MixerAudioBackend::Stop(VoiceId voice) {
    auto it = m_impl->channelOf.find(voice);
    if (it == m_impl->channelOf.end())
        return;
    // Halting must come before the stream is erased, because Fill may be running on the mixer's
    // thread until then.
    Mix_HaltChannel(it->second);
    m_impl->streams.erase(voice);
    m_impl->channels[static_cast<size_t>(it->second)].voice = 0;
    m_impl->channelOf.erase(it);
}

bool MixerAudioBackend::IsPlaying(VoiceId voice) const {
    auto it = m_impl->channelOf.find(voice);
    if (it == m_impl->channelOf.end() || Mix_Playing(it->second) == 0)
        return false;
    // Mix_Playing stays true for a stream, whose silence loops without end, so its own flag
    // decides.
    auto stream = m_impl->streams.find(voice);
    return stream == m_impl->streams.end() || !stream->second->ended();
}

void MixerAudioBackend::SetMix(VoiceId voice, const AudioMix& mix) {
    if (auto it = m_impl->channelOf.find(voice); it != m_impl->channelOf.end())
        Impl::ApplyMix(it->second, mix);
}

void MixerAudioBackend::Update(double) {
    // Converted clips go with their clip; freeing one halts whatever still plays it.
    std::erase_if(m_impl->chunks, [this](const auto& entry) {
        const Chunk& chunk = *entry.second;
        // A large conversion is kept only while it sounds and is made again on the next Start; one
        // of exactly keptConvertedBytes stays.
        const bool bigAndSilent = chunk.pcm.size() > m_impl->keptConvertedBytes && !m_impl->IsPlaying(chunk);
        return chunk.clip.expired() || bigAndSilent;
    });
}

size_t MixerAudioBackend::convertedClipCount() const {
    return m_impl->chunks.size();
}

size_t MixerAudioBackend::streamCount() const {
    return m_impl->streams.size();
}

int MixerAudioBackend::channelCount() const {
    return static_cast<int>(m_impl->channels.size());
}

}  // namespace engine
