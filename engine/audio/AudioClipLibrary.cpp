/*
 * Loads WAV clips through a replaceable file source and caches them by path, so a repeated Load
 * returns the same object without reading the file again. LoadFolder filters a listing by
 * extension and sends each stem through Load, so both fill one cache. The map owns the clips while
 * callers get handles, and Unload destroys a clip by erasing its entry.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <algorithm>

#include "engine/audio/DiskAudioFileSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::string_view FileName(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool HasClipExtension(std::string_view name) {
    // Strictly longer, so a file named just ".wav", which would leave an empty stem, does not
    // count.
    return name.size() > AudioClipLibrary::kClipExtension.size() &&
           name.ends_with(AudioClipLibrary::kClipExtension);
}

}  // namespace

AudioClipLibrary::AudioClipLibrary(std::unique_ptr<AudioFileSource> files) : m_files(std::move(files)) {}

AudioClipLibrary::~AudioClipLibrary() = default;

AudioClipLibrary& AudioClipLibrary::Of(Engine& engine) {
    if (AudioClipLibrary* existing = engine.GetService<AudioClipLibrary>())
        return *existing;
    return engine.AddService<AudioClipLibrary>(
        std::make_unique<DiskAudioFileSource>(DiskAudioFileSource::DefaultRoot()));
}

void AudioClipLibrary::SetFileSource(std::unique_ptr<AudioFileSource> files) {
    m_files = std::move(files);
}

bool AudioClipLibrary::IsConfined(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos)
        return false;
    // Compares whole segments: "a/../b" splits into "a", ".." and "b" and is refused, while "a..b"
    // is a single segment and passes.
    for (size_t start = 0; start <= path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}

Handle<AudioClip> AudioClipLibrary::Load(std::string_view path) {
    // The cache can be asked before the path check because a path enters the map only after
    // passing it.
    if (auto it = m_clips.find(path); it != m_clips.end())
        return it->second.get();
    if (!IsConfined(path))
        return nullptr;
    const std::string file = std::string(path) + std::string(kClipExtension);
    std::optional<std::vector<uint8_t>> bytes = m_files->ReadFile(file);
    // Failures are not remembered, so a later Load of the same path tries the file again.
    if (!bytes)
        return nullptr;
    std::string error;
    std::unique_ptr<AudioClip> clip = AudioClip::FromWav(std::string(FileName(path)), *bytes, error);
    if (!clip) {
        Log::Warning("AudioClipLibrary: '" + file + "' is not a readable WAV clip: " + error);
        return nullptr;
    }
    return m_clips.emplace(std::string(path), std::move(clip)).first->second.get();
}

std::vector<Handle<AudioClip>> AudioClipLibrary::LoadFolder(std::string_view folder) {
    std::vector<Handle<AudioClip>> clips;
    if (!IsConfined(folder))
        return clips;
    for (const std::string& name : m_files->ListFiles(folder)) {
        if (!HasClipExtension(name))
            continue;
        const std::string stem = name.substr(0, name.size() - kClipExtension.size());
        // A file that cannot be decoded is left out, and the rest of the folder still loads.
        if (Handle<AudioClip> clip = Load(std::string(folder) + "/" + stem))
            clips.push_back(clip);
    }
    return clips;
}

void AudioClipLibrary::Unload(std::string_view path) {
    if (auto it = m_clips.find(path); it != m_clips.end())
        m_clips.erase(it);
}

}  // namespace engine
