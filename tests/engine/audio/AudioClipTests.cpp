/*
 * Checks how AudioClip::FromWav turns WAV bytes into signed 16-bit samples, and that bytes it
 * cannot use give a null clip and an error text. Valid input comes from the sound writer or from a
 * header built here by hand.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "tests/engine/audio/AudioTestClips.h"

namespace {

using engine::AudioClip;

TEST(AudioClipTest, DecodesTheBuildsWavFormatSampleForSample) {
    const std::vector<float> samples{0.0f, 0.5f, -0.5f, 1.0f, -1.0f};
    std::string error;
    auto clip =
        AudioClip::FromWav("choose", sound_synth::WavWriter::Encode(samples, audio_test::kRate), error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->name(), "choose");
    EXPECT_EQ(clip->frequency(), audio_test::kRate);
    EXPECT_EQ(clip->channels(), 1);
    ASSERT_EQ(clip->frameCount(), samples.size());
    EXPECT_EQ(clip->samples()[0], 0);
    // 0.5 of full scale is about 16383 and 1.0 about 32767. The bounds sit a little lower, so the
    // rounding of the encoder does not matter.
    EXPECT_GT(clip->samples()[1], 16000);
    EXPECT_LT(clip->samples()[2], -16000);
    EXPECT_GT(clip->samples()[3], 32000);
    EXPECT_LT(clip->samples()[4], -32000);
}

TEST(AudioClipTest, LengthFollowsFramesAndRate) {
    auto clip = audio_test::ToneClip("tone", 0.25);
    ASSERT_NE(clip, nullptr);
    // The length is a whole number of frames, so it may be off by up to one frame.
    EXPECT_NEAR(clip->length(), 0.25, 1.0 / audio_test::kRate);
}

// 8-bit stereo at 22050 Hz: a format the build never writes, which SDL still reads.
std::vector<uint8_t> EightBitStereoWav(const std::vector<uint8_t>& frames) {
    // WAV numbers are little-endian, so the lowest byte goes first: 22050 is 0x5622 and is written
    // as 22 56 00 00.
    auto put32 = [](std::vector<uint8_t>& out, uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto put16 = [](std::vector<uint8_t>& out, uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    std::vector<uint8_t> wav;
    auto tag = [&](const char* text) { wav.insert(wav.end(), text, text + 4); };
    tag("RIFF");
    // The size leaves out the first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the data
    // header make 36.
    put32(wav, static_cast<uint32_t>(36 + frames.size()));
    tag("WAVE");
    tag("fmt ");
    put32(wav, 16);
    put16(wav, 1);  // PCM
    put16(wav, 2);
    put32(wav, 22050);
    // Bytes a second: two channels of one byte each at 22050 frames.
    put32(wav, 22050 * 2);
    put16(wav, 2);
    put16(wav, 8);
    tag("data");
    put32(wav, static_cast<uint32_t>(frames.size()));
    wav.insert(wav.end(), frames.begin(), frames.end());
    return wav;
}

TEST(AudioClipTest, OtherPcmFormatsBecomeSigned16AtTheirOwnRate) {
    // Unsigned 8-bit: 128 is silence, 255 near full scale.
    std::string error;
    auto clip = AudioClip::FromWav("8bit", EightBitStereoWav({128, 255, 128, 0}), error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->channels(), 2);
    // Four interleaved bytes make two stereo frames. 255 becomes (255 - 128) * 256 = 32512 and 0
    // becomes -32768.
    ASSERT_EQ(clip->frameCount(), 2u);
    EXPECT_EQ(clip->samples()[0], 0);
    EXPECT_GT(clip->samples()[1], 32000);
    EXPECT_EQ(clip->samples()[2], 0);
    EXPECT_LT(clip->samples()[3], -32000);
}

TEST(AudioClipTest, BytesThatAreNoWavGiveNoClipAndAReason) {
    const std::vector<uint8_t> good = audio_test::ToneWav(0.01);
    std::vector<uint8_t> wrongTag = good;
    std::memcpy(wrongTag.data(), "RIFX", 4);
    // With a 16-byte fmt chunk, 36 bytes stop just before the data chunk.
    std::vector<uint8_t> noData(good.begin(), good.begin() + 36);
    const std::vector<std::vector<uint8_t>> cases{
        {}, {'R', 'I', 'F', 'F'}, std::vector<uint8_t>(100, 0xAB), wrongTag, noData,
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // Declared inside the loop, so a reason left by an earlier case cannot pass for this
        // one's.
        std::string error;
        EXPECT_EQ(AudioClip::FromWav("bad", cases[i], error), nullptr) << "case " << i;
        EXPECT_FALSE(error.empty()) << "case " << i;
    }
}

}  // namespace
