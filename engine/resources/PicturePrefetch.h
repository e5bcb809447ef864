#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// Pictures decoded ahead, each on a thread of its own, for whoever loads them later: the
// decoding then overlaps what the process does meanwhile (opening the window, the boot).
// Process-wide; a picture is handed out once.
class PicturePrefetch final {
public:
    // Starts decoding each file; a file already started is left alone.
    static void Start(const std::vector<std::filesystem::path>& files);
    // The picture of `file` when a prefetch of it was started, waiting for it to be ready;
    // nullopt when none was, it was taken already, or the file could not be read (the
    // caller then loads it the usual way, which reports why).
    static std::optional<PixelImage> Take(const std::filesystem::path& file);
    // Lets go of every picture not taken (once its decoding is done): for a run that turned
    // out not to draw.
    static void DropAll();
};

}  // namespace engine
