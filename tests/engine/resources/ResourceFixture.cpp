/*
 * Gives a test its own resource folder on disk and an engine that reads from it, then removes
 * both. Files go in through Write; LoadTemplate adds loading, and Spawn adds instantiation in the
 * scene. Two free functions build a small PNG and a silent WAV in memory, so tests need no binary
 * files beside them.
 */
#include "ResourceFixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "TestComponents.h"
#include "engine/resources/Instantiator.h"

namespace engine::test {
namespace {

constexpr int kWavRate = 22050;
// 12 bytes of RIFF header, 24 of format chunk and 8 of data chunk header.
constexpr int kWavHeaderBytes = 44;
constexpr size_t kPngBufferBytes = 4096;

// Writes the lowest byte first, as WAV requires, whatever the byte order of the machine: 22050 is
// 0x5622 and becomes 22 56 00 00.
void PutU32(std::string& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}
void PutU16(std::string& out, uint16_t value) {
    out.push_back(static_cast<char>(value & 0xff));
    out.push_back(static_cast<char>(value >> 8));
}

}  // namespace

ResourceFixture::ResourceFixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hv-resources-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable string, and pattern then holds the
    // real name. A constructor cannot use ASSERT macros, hence the exception.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temp directory");
    m_base = pattern;
    // Must exist before Resources is created, because a missing root is reported in the log and
    // would upset tests that count messages.
    std::filesystem::create_directories(RootFolder());
    RegisterTestComponents(m_registry);
    m_engine = std::make_unique<Engine>();
    ResourcesDef def;
    def.root.folder = RootFolder().string();
    def.registry = &m_registry;
    m_resources = &m_engine->AddService<Resources>(*m_engine, def);
}

ResourceFixture::~ResourceFixture() {
    // The engine goes first, while its folder and the registry it points to still exist.
    m_engine.reset();
    std::error_code ignored;
    // With an error code the call reports failure instead of throwing, which a destructor must not
    // do.
    std::filesystem::remove_all(m_base, ignored);
}

void ResourceFixture::Write(std::string_view relativePath, std::string_view bytes) const {
    const std::filesystem::path file = RootFolder() / std::string(relativePath);
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps the bytes as given, and an existing file is replaced. The stream closes on
    // return, so a load right after sees the full content.
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::shared_ptr<Template> ResourceFixture::LoadTemplate(std::string_view path, std::string_view json) {
    // The file gets the extension but the load does not: "Props/spawned" is written as
    // "Props/spawned.json" and asked for without it.
    Write(std::string(path) + ".json", json);
    return m_resources->Load<Template>(path);
}

GameObject* ResourceFixture::Spawn(std::string_view json) {
    // The path is fixed, so a later call overwrites the file of an earlier one. A failed load
    // gives null.
    auto source = LoadTemplate("Props/spawned", json);
    return source ? Instantiator::Instantiate(*source, scene()) : nullptr;
}

std::string TinyPng() {
    // RGBA32 means the bytes lie in the order R, G, B, A on any machine, so the array can be
    // copied as it is. With a single row, padding at the row's end does not matter.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32);
    const uint8_t pixels[8] = {255, 0, 0, 255, 0, 0, 255, 128};
    std::memcpy(surface->pixels, pixels, sizeof pixels);
    std::string buffer(kPngBufferBytes, '\0');
    SDL_RWops* stream = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The final 0 leaves the stream open, because its position is needed next: it is the length of
    // the PNG, to which the buffer is cut.
    IMG_SavePNG_RW(surface, stream, 0);
    buffer.resize(static_cast<size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    return buffer;
}

std::string TinyWav(int frames) {
    const uint32_t dataBytes = static_cast<uint32_t>(frames) * 2;
    std::string wav = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 100 frames hold 200 data bytes, so 44 - 8 +
    // 200 = 236.
    PutU32(wav, kWavHeaderBytes - 8 + dataBytes);
    wav += "WAVEfmt ";
    PutU32(wav, 16);        // format chunk size
    PutU16(wav, 1);         // PCM
    PutU16(wav, 1);         // channels
    PutU32(wav, kWavRate);  // frames per second
    // Bytes per second: one channel of two bytes a frame.
    PutU32(wav, kWavRate * 2);
    PutU16(wav, 2);   // bytes per frame
    PutU16(wav, 16);  // bits per sample
    wav += "data";
    PutU32(wav, dataBytes);
    wav.append(dataBytes, '\0');
    return wav;
}

}  // namespace engine::test
