/*
 * Turns float samples into a WAV image and puts it on disk. Encode builds the bytes in file order,
 * with the sizes worked out from the sample count first, so no header field is patched later.
 * Write hands that image to WriteFile under a temporary name, then renames it over the target; if
 * either step fails, it tries to remove the temporary and throws.
 */
#include "tools/sound_synth/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace sound_synth {

namespace {

constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kChannels = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint16_t kBytesPerSample = kBitsPerSample / 8;
constexpr std::uint32_t kFmtChunkSize = 16;
constexpr std::uint32_t kHeaderBytesAfterRiffSize = 36;  // "WAVE", the fmt chunk, the data chunk header
constexpr double kFullScale = 32767.0;

void PutTag(std::vector<std::uint8_t>& bytes, std::string_view tag) {
    for (const char letter : tag) {
        bytes.push_back(static_cast<std::uint8_t>(letter));
    }
}

// WAV is little-endian whatever the machine.
void PutLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int byteCount) {
    for (int index = 0; index < byteCount; ++index) {
        // Lowest byte goes first: 36 in four bytes becomes 24 00 00 00 in hex.
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * index)));
    }
}

std::int16_t ToPcm(float sample) {
    // Clamping first keeps the scaled value within 16 bits: 1.5 gives 32767 and -1.5 gives -32767,
    // so -32768 is never produced.
    const double clamped = std::clamp(static_cast<double>(sample), -1.0, 1.0);
    return static_cast<std::int16_t>(std::lround(clamped * kFullScale));
}

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes buffered data, so the check below also catches errors that show up only
    // then, such as a full disk.
    file.close();
    if (!file) {
        throw std::runtime_error(path.string() + ": cannot be written");
    }
}

}  // namespace

std::vector<std::uint8_t> WavWriter::Encode(std::span<const float> samples, int sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    std::vector<std::uint8_t> bytes;
    // The extra 8 bytes are the RIFF tag and its size field, which the RIFF size does not count.
    bytes.reserve(kHeaderBytesAfterRiffSize + 8 + dataBytes);
    PutTag(bytes, "RIFF");
    PutLittleEndian(bytes, kHeaderBytesAfterRiffSize + dataBytes, 4);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    PutLittleEndian(bytes, kFmtChunkSize, 4);
    PutLittleEndian(bytes, kPcmFormat, 2);
    PutLittleEndian(bytes, kChannels, 2);
    PutLittleEndian(bytes, rate, 4);
    PutLittleEndian(bytes, rate * kChannels * kBytesPerSample, 4);
    PutLittleEndian(bytes, kChannels * kBytesPerSample, 2);
    PutLittleEndian(bytes, kBitsPerSample, 2);
    PutTag(bytes, "data");
    PutLittleEndian(bytes, dataBytes, 4);
    for (const float sample : samples) {
        PutLittleEndian(bytes, static_cast<std::uint16_t>(ToPcm(sample)), 2);
    }
    return bytes;
}

void WavWriter::Write(const std::filesystem::path& path, std::span<const float> samples, int sampleRate) {
    const std::vector<std::uint8_t> bytes = Encode(samples, sampleRate);
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    std::error_code error;
    if (path.has_parent_path()) {
        // An error here is not checked; if the directory is missing, opening the temporary fails
        // and WriteFile throws.
        std::filesystem::create_directories(path.parent_path(), error);
    }
    try {
        WriteFile(temporary, bytes);
    } catch (...) {
        std::filesystem::remove(temporary, error);
        throw;
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        // Copied before the cleanup below reuses error and overwrites the rename's reason.
        const std::string reason = error.message();
        std::filesystem::remove(temporary, error);
        throw std::runtime_error(path.string() + ": cannot be written (" + reason + ")");
    }
}

}  // namespace sound_synth
