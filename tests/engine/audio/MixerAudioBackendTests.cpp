/*
 * Drives the SDL_mixer back end through SDL's disk driver, which writes the mixed output to a
 * file, so real playback can be checked without a sound card. SDL_AUDIODRIVER and
 * SDL_DISKAUDIOFILE must be set before the back end opens, so the ScopedEnv objects come first and
 * outlive it. Some tests go through an engine, an AudioDevice and AudioSource components; others
 * open the back end directly and handle voice ids. The device runs in real time on its own, so
 * tests that wait for sound or for an ending poll against a deadline.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "support/ScopedEnv.h"
#include "support/TempDirectory.h"
#include "tests/engine/audio/AudioTestClips.h"

namespace {

using engine::AudioBackendKind;
using engine::AudioDevice;
using engine::test::ScopedEnv;
using engine::test::TempDirectory;

constexpr double kFrame = 1.0 / 60.0;
// Generous: the disk driver writes in real time, and CI machines can be slow.
constexpr auto kPatience = std::chrono::seconds(20);
// With the 10 ms sleep per frame below, 30 frames give the mixer at least 300 ms of real time.
constexpr int kSettleFrames = 30;

// A file that does not exist yet yields an empty vector rather than an error, so callers may poll
// before the driver has written anything.
std::vector<uint8_t> ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Counts on silence being zero bytes, which holds for signed and float samples; unsigned 8-bit
// silence is 0x80 and would pass for sound. Empty input has no sound.
bool HasSound(const std::vector<uint8_t>& bytes) {
    return std::any_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b != 0; });
}

TEST(MixerAudioBackendTest, NoUsableDeviceFallsBackToTheNullBackEndWithOneLine) {
    // SDL finds no driver of this name, so opening the mixer fails whatever hardware the machine
    // has.
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    // Made before the device opens, so it catches what opening logs.
    engine::CapturingLogSink log;
    engine::Engine engine;
    AudioDevice& device = AudioDevice::Open(engine, {.backend = AudioBackendKind::Mixer});
    EXPECT_EQ(device.backend().name(), "null");
    // Counts entries of every severity, so an extra info line about the failed driver would fail
    // here too.
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogSeverity::Warning, "null back end"));
}

TEST(MixerAudioBackendTest, TheDiskDriverReceivesRealSoundFromAPlayedClip) {
    const TempDirectory folder;
    const std::filesystem::path output = folder.File("disk_driver.raw");
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", output.string());
    auto clip = audio_test::ToneClip("tone", 0.5);
    {
        // The engine lives in an inner block: leaving it shuts the device down before the output
        // is read for the last time, while the folder and the variables still exist.
        engine::Engine engine;
        AudioDevice& device = AudioDevice::Open(engine, {.backend = AudioBackendKind::Mixer});
        // Fatal on purpose: after a fallback to the null back end, the static_cast below would be
        // invalid.
        ASSERT_EQ(device.backend().name(), "SDL_mixer");
        EXPECT_GE(static_cast<engine::MixerAudioBackend&>(device.backend()).channelCount(), 32);

        engine::GameObject& object = engine.scene().CreateGameObject("speaker");
        auto* source = object.AddComponent<engine::AudioSource>();
        source->SetClip(clip);
        // The clip lasts only 0.5 s; looping keeps it playing however long the device takes to
        // write its first sound.
        source->SetLoop(true);
        source->Play();
        ASSERT_TRUE(source->isPlaying());
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        // Each turn reads the whole file again and stops at the first non-zero byte. Reaching the
        // deadline only ends the loop; the check after the block decides the result.
        while (!HasSound(ReadAll(output)) && std::chrono::steady_clock::now() < deadline) {
            engine.Step(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        EXPECT_TRUE(source->isPlaying());
    }
    EXPECT_TRUE(HasSound(ReadAll(output))) << "the device wrote only silence to " << output;
}

TEST(MixerAudioBackendTest, OneShotsGiveTheirChannelBackWhenTheyEnd) {
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    const TempDirectory folder;
    ScopedEnv file("SDL_DISKAUDIOFILE", folder.File("oneshot.raw").string());
    // Long enough to still play when all are started and checked, even when a loaded
    // machine stalls this thread while the device goes on in real time.
    auto clip = audio_test::ToneClip("blip", 1.0);
    engine::Engine engine;
    AudioDevice& device = AudioDevice::Open(engine, {.backend = AudioBackendKind::Mixer});
    ASSERT_EQ(device.backend().name(), "SDL_mixer");
    auto& mixer = static_cast<engine::MixerAudioBackend&>(device.backend());
    const int channels = mixer.channelCount();

    std::vector<engine::AudioSource*> sources;
    // Four more sources than channels, so with 32 channels 36 are made and the last four cannot
    // fit in the first set.
    for (int i = 0; i < channels + 4; ++i) {
        auto* source = engine.scene().CreateGameObject("blip").AddComponent<engine::AudioSource>();
        source->SetClip(clip);
        sources.push_back(source);
    }
    // Started in a loop of their own, after all objects exist, so that the starts lie close
    // together and every 1 s clip overlaps the others.
    for (engine::AudioSource* source : sources) source->Play();
    EXPECT_GT(mixer.channelCount(), channels) << "effects grow past the first set of channels";
    EXPECT_TRUE(std::all_of(sources.begin(), sources.end(), [](auto* s) { return s->isPlaying(); }));

    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // Runs until the last source has ended. The deadline keeps a source that never ends from
    // hanging the test.
    while (std::any_of(sources.begin(), sources.end(), [](auto* s) { return s->isPlaying(); }) &&
           std::chrono::steady_clock::now() < deadline) {
        engine.Step(kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The mixer's own thread lets go of a channel a little after the sound ends: give it a
    // few frames, as a busy machine (ctest runs tests side by side) may be slow to.
    for (int frame = 0; frame < kSettleFrames; ++frame) {
        engine.Step(kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Read only after everything has ended, as the baseline for playing the same number of sources
    // again. Channels still held by the first round would be missing now and could force the count
    // up.
    const int grown = mixer.channelCount();
    for (engine::AudioSource* source : sources) source->Play();
    EXPECT_EQ(mixer.channelCount(), grown) << "ended one-shots freed their channels for reuse";
}

// Music converted for the device is megabytes: it goes once nothing plays it, effects stay.
TEST(MixerAudioBackendTest, BigConvertedSoundsGoWhenNothingPlaysThemAndComeBackWhenPlayed) {
    // The limit of 8000 bytes lies between the two converted sizes: 0.1 s is 4410 frames of 4
    // bytes, or 17,640, and 0.01 s is 441 frames, or 1,764.
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    const TempDirectory folder;
    ScopedEnv file("SDL_DISKAUDIOFILE", folder.File("kept.raw").string());
    // Converted to 16-bit stereo: 0.1 s is 17,640 bytes, 0.01 s 1,764.
    const engine::MixerSettings settings{.keptConvertedBytes = 8000};
    engine::Engine engine;
    AudioDevice& device = AudioDevice::Open(engine, {.backend = AudioBackendKind::Mixer, .mixer = settings});
    ASSERT_EQ(device.backend().name(), "SDL_mixer");
    auto& mixer = static_cast<engine::MixerAudioBackend&>(device.backend());
    // Loops the clip, since sounds this short would otherwise end by themselves between two
    // checks. The source is returned so the test can stop it and start it again.
    auto play = [&engine](const std::shared_ptr<engine::AudioClip>& clip) {
        auto* source = engine.scene().CreateGameObject(clip->name()).AddComponent<engine::AudioSource>();
        source->SetClip(clip);
        source->SetLoop(true);
        source->Play();
        return source;
    };
    const auto music = audio_test::ToneClip("music", 0.1);
    const auto blip = audio_test::ToneClip("blip", 0.01);
    engine::AudioSource* musicSource = play(music);
    engine::AudioSource* blipSource = play(blip);
    engine.Step(kFrame);
    // Together they take 19,404 bytes, far over the limit, yet a clip in use must not be dropped.
    EXPECT_EQ(mixer.convertedClipCount(), 2u) << "both kept while they play";

    musicSource->Stop();
    blipSource->Stop();
    // The step after the stops is what lets the back end drop sounds. Letting the music go leaves
    // 1,764 bytes, which fits.
    engine.Step(kFrame);
    EXPECT_EQ(mixer.convertedClipCount(), 1u) << "only the small one kept once both are silent";

    // The converted music is gone by now, so playing it must convert it again from the clip, which
    // the test still holds.
    musicSource->Play();
    engine.Step(kFrame);
    EXPECT_TRUE(musicSource->isPlaying());
    EXPECT_EQ(mixer.convertedClipCount(), 2u);
}

// Checks only that each format gets a voice, not how it sounds. The five rows cover every sample
// type listed here with differing rates and both mono and stereo.
TEST(MixerAudioBackendTest, EverySampleFormatAResourceClipCanHoldIsPlayable) {
    using Format = engine::AudioClip::Format;
    using Sample = engine::AudioClip::SampleFormat;
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    const TempDirectory folder;
    ScopedEnv file("SDL_DISKAUDIOFILE", folder.File("formats.raw").string());
    std::string error;
    auto mixer = engine::MixerAudioBackend::Open({}, error);
    ASSERT_NE(mixer, nullptr) << error;
    const Format formats[] = {{Sample::U8, 8000, 1},
                              {Sample::S8, 22050, 2},
                              {Sample::S16, 44100, 1},
                              {Sample::S32, 48000, 2},
                              {Sample::F32, 11025, 1}};
    // Every clip is 64 frames long whatever its format: S32 stereo takes 4 * 2 * 64 = 512 bytes,
    // U8 mono 64.
    for (const Format& format : formats) {
        const size_t bytes =
            static_cast<size_t>(engine::AudioClip::BytesPerSample(format.sample)) * format.channels * 64;
        auto clip =
            std::make_shared<engine::AudioClip>("Sounds/format", format, std::vector<uint8_t>(bytes, 0x40));
        const engine::VoiceId voice = mixer->Start(clip, {});
        // Start answers 0 when nothing could be played; the message prints the sample format that
        // failed.
        EXPECT_NE(voice, 0u) << static_cast<int>(format.sample);
        mixer->Stop(voice);
    }
    mixer.reset();
}

// A tone written as raw samples, played through the streamed path.
std::shared_ptr<engine::AudioClip> StreamedToneClip(const std::filesystem::path& file, double seconds) {
    // Decodes the tone first, so the file holds exactly the bytes a decoded clip would hold, with
    // no header.
    const auto decoded = audio_test::ToneClip("streamed", seconds);
    // The stream is a temporary that closes at the end of this statement, so all bytes are on disk
    // before a clip naming the file is returned.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(decoded->samples().data()),
               static_cast<std::streamsize>(decoded->samples().size()));
    // Starts at byte 0 and spans the whole file: 0.3 s is 13,230 mono frames of 2 bytes, or 26,460
    // bytes.
    return std::make_shared<engine::AudioClip>(
        "Sounds/streamed", decoded->format(), engine::AudioClip::StreamedFrom{file, 0, decoded->samples().size()});
}

// Music plays from its file: nothing converted stays, the device hears it, the mix
// (fades) still reaches it, and a one-shot stream ends by itself.
TEST(MixerAudioBackendTest, AStreamedClipPlaysFromItsFileWithoutBeingKeptConverted) {
    const TempDirectory folder;
    const std::filesystem::path output = folder.File("streamed.raw");
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", output.string());
    std::string error;
    auto mixer = engine::MixerAudioBackend::Open({}, error);
    ASSERT_NE(mixer, nullptr) << error;

    const auto music = StreamedToneClip(folder.File("music.pcm"), 0.3);
    const engine::VoiceId looped = mixer->Start(music, {.loop = true, .group = engine::AudioGroup::Music});
    ASSERT_NE(looped, 0u);
    EXPECT_EQ(mixer->convertedClipCount(), 0u);
    EXPECT_EQ(mixer->streamCount(), 1u);
    // A quarter of the volume still leaves non-zero samples, so the wait for sound below works
    // with the new mix.
    mixer->SetMix(looped, {.volume = 0.25f});
    // Shared by both waits in this test: the one-shot further down gets only what the first wait
    // left over.
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!HasSound(ReadAll(output)) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(HasSound(ReadAll(output))) << "the stream wrote only silence";
    EXPECT_TRUE(mixer->IsPlaying(looped)) << "a looped stream starts over at its end";
    // Stopping takes effect at once: the voice and its stream are checked without any wait in
    // between.
    mixer->Stop(looped);
    EXPECT_FALSE(mixer->IsPlaying(looped));
    EXPECT_EQ(mixer->streamCount(), 0u);

    // Not looped and 0.05 s long, so it must end without a Stop.
    const engine::VoiceId once = mixer->Start(StreamedToneClip(folder.File("sting.pcm"), 0.05), {});
    ASSERT_NE(once, 0u);
    while (mixer->IsPlaying(once) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(mixer->IsPlaying(once)) << "a one-shot stream ends at the end of its file";
    // The voice has normally ended by itself here, so this also covers stopping one that is
    // already over.
    mixer->Stop(once);
    mixer.reset();
}

TEST(MixerAudioBackendTest, AStreamedClipWhoseFileIsGoneIsLoggedAndNotPlayed) {
    const TempDirectory folder;
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", folder.File("gone.raw").string());
    std::string error;
    auto mixer = engine::MixerAudioBackend::Open({}, error);
    ASSERT_NE(mixer, nullptr) << error;
    const auto music = StreamedToneClip(folder.File("music.pcm"), 0.1);
    // The clip holds the path, not the samples, so removing the file does no harm until Start
    // tries to read it.
    std::filesystem::remove(folder.File("music.pcm"));

    engine::CapturingLogSink log;
    // A missing file is reported by voice id 0 and an error in the log, and must leave no stream
    // behind.
    EXPECT_EQ(mixer->Start(music, {.loop = true}), 0u);
    EXPECT_TRUE(log.Contains(engine::LogSeverity::Error, "cannot stream"));
    EXPECT_EQ(mixer->streamCount(), 0u);
    const engine::VoiceId effect = mixer->Start(audio_test::ToneClip("blip", 0.05), {});
    EXPECT_NE(effect, 0u) << "the channel the failed stream took is usable again";
    mixer->Stop(effect);
    // Closes the back end while the log, the clip and the folder are still alive.
    mixer.reset();
}

}  // namespace
