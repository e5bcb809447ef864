/*
 * Reads audio files below m_root and reports filesystem failures as missing results. ListFiles
 * gives bare file names, so the folder has to be joined on again before ReadFile.
 */
#include "engine/audio/DiskAudioFileSource.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {

std::filesystem::path DiskAudioFileSource::DefaultRoot() {
    std::filesystem::path base;
    // SDL hands over ownership of this string, hence the SDL_free. On null the base stays empty
    // and the root becomes relative to the working directory.
    if (char* basePath = SDL_GetBasePath()) {
        base = basePath;
        SDL_free(basePath);
    }
    return base / ".." / "assets" / "Resources";
}

std::vector<std::string> DiskAudioFileSource::ListFiles(std::string_view folder) const {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(m_root / folder, error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_regular_file(error))
            names.push_back(it->path().filename().string());
    }
    // Directory iteration has no defined order; sorting makes the list the same on every run.
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::vector<uint8_t>> DiskAudioFileSource::ReadFile(std::string_view path) const {
    const std::filesystem::path filePath = m_root / path;
    std::error_code error;
    if (!std::filesystem::is_regular_file(filePath, error))
        return std::nullopt;
    std::ifstream file(filePath, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        return std::nullopt;
    return bytes;
}

}  // namespace engine
