#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFileSource.h"
#include "engine/core/EngineService.h"
#include "engine/core/Handle.h"

namespace engine {

class Engine;

// Owns the engine's clips, loaded once by extension-less resource path
// ("Sounds/CommonSelect #1" reads "Sounds/CommonSelect #1.wav"); a clip is named after
// its file. Paths that leave the resource root ("..", absolute, NUL) are refused.
class AudioClipLibrary final : public EngineService {
public:
    static constexpr std::string_view kClipExtension = ".wav";

    explicit AudioClipLibrary(std::unique_ptr<AudioFileSource> files);
    ~AudioClipLibrary() override;

    // The engine's library; reads the resource root on disk unless given another source.
    static AudioClipLibrary& Of(Engine& engine);
    // Clips already loaded stay.
    void SetFileSource(std::unique_ptr<AudioFileSource> files);

    // Null for a missing file (quietly) or an unreadable one (with a warning).
    Handle<AudioClip> Load(std::string_view path);
    // Every clip directly in `folder`, in file name order; a missing folder has none.
    std::vector<Handle<AudioClip>> LoadFolder(std::string_view folder);
    // Destroys the clip: its handles read null and sources playing it fall silent.
    void Unload(std::string_view path);
    size_t LoadedCount() const { return m_clips.size(); }

private:
    static bool IsConfined(std::string_view path);

    std::unique_ptr<AudioFileSource> m_files;
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> m_clips;
};

}  // namespace engine
