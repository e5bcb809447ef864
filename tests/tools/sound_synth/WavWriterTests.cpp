/*
 * Checks the WAV writer at two levels: the bytes Encode returns, and the file Write leaves on
 * disk. The header and sample tests decode those bytes with the two helpers below, independently
 * of the writer. The file tests compare against Encode and look for a leftover ".tmp" beside the
 * target.
 */
#include "tools/sound_synth/WavWriter.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TempDirectory.h"

namespace sound_synth {
namespace {

std::uint32_t ReadLittleEndian(const std::vector<std::uint8_t>& bytes, std::size_t offset, int byteCount) {
    std::uint32_t value = 0;
    // Goes from the last byte to the first, so the most significant one is shifted furthest: bytes
    // 22 56 (hex) give 0x56, then 0x5622, which is 22050.
    for (int i = byteCount - 1; i >= 0; --i) {
        value = (value << 8) | bytes.at(offset + i);
    }
    return value;
}

std::string ReadTag(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    return std::string(bytes.begin() + offset, bytes.begin() + offset + 4);
}

TEST(WavWriter, WritesACanonicalMonoPcmHeader) {
    const std::vector<float> samples(1000, 0.25f);
    const std::vector<std::uint8_t> bytes = WavWriter::Encode(samples, 22050);
    // A 44-byte header, then 1000 samples of two bytes each.
    ASSERT_EQ(bytes.size(), 44u + 2000u);
    // The RIFF size leaves out the first 8 bytes of the file, so it is 44 - 8 = 36 plus the data.
    // The byte rate is 22050 samples of 2 bytes, 44100.
    const struct {
        const char* field;
        std::size_t offset;
        int size;
        std::uint32_t value;
    } fields[] = {
        {"RIFF size", 4, 4, 36 + 2000}, {"fmt size", 16, 4, 16}, {"format PCM", 20, 2, 1},
        {"channels", 22, 2, 1},         {"rate", 24, 4, 22050},  {"byte rate", 28, 4, 44100},
        {"block align", 32, 2, 2},      {"bits", 34, 2, 16},     {"data size", 40, 4, 2000},
    };
    EXPECT_EQ(ReadTag(bytes, 0), "RIFF");
    EXPECT_EQ(ReadTag(bytes, 8), "WAVE");
    EXPECT_EQ(ReadTag(bytes, 12), "fmt ");
    EXPECT_EQ(ReadTag(bytes, 36), "data");
    for (const auto& f : fields) {
        EXPECT_EQ(ReadLittleEndian(bytes, f.offset, f.size), f.value) << f.field;
    }
}

TEST(WavWriter, RoundsAndClampsSamplesToSixteenBits) {
    const std::vector<float> samples = {0.0f, 1.0f, -1.0f, 0.5f, -0.5f, 1.5f, -7.0f, 1e-6f};
    // Full scale is 32767 both ways, so -32768 is not expected even for -7.0. 0.5 scales to
    // 16383.5 and rounds away from zero to 16384.
    const std::int16_t expected[] = {0, 32767, -32767, 16384, -16384, 32767, -32767, 0};
    const std::vector<std::uint8_t> bytes = WavWriter::Encode(samples, 44100);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The cast brings back the sign: 0x8001 is read as 32769 and becomes -32767.
        const auto pcm = static_cast<std::int16_t>(ReadLittleEndian(bytes, 44 + 2 * i, 2));
        EXPECT_EQ(pcm, expected[i]) << "sample " << samples[i];
    }
}

TEST(WavWriter, WritesTheFileAndCreatesItsFolder) {
    const engine::test::TempDirectory root;
    // Not created here, so Write has to make it.
    const std::filesystem::path folder = root.File("Sounds");
    const std::filesystem::path path = folder / "GameMusic #2.wav";
    const std::vector<float> samples(10, 0.5f);
    WavWriter::Write(path, samples, 44100);

    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> written((std::istreambuf_iterator<char>(file)),
                                            std::istreambuf_iterator<char>());
    EXPECT_EQ(written, WavWriter::Encode(samples, 44100));
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
}

TEST(WavWriter, LeavesNothingBehindWhenItCannotWrite) {
    const engine::test::TempDirectory root;
    const std::filesystem::path blocker = root.File("blocker");
    // A regular file in the folder's place makes the write fail whatever the user's permissions,
    // even for root. The unnamed stream closes at the end of this statement, before Write runs.
    std::ofstream(blocker) << "a file where a folder should be";
    const std::filesystem::path path = blocker / "clip.wav";
    EXPECT_THROW(WavWriter::Write(path, std::vector<float>(10, 0.0f), 44100), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
}

}  // namespace
}  // namespace sound_synth
