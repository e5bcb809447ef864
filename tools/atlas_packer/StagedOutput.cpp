/*
 * Writes text and PNG files under temporary names and later renames them to their final ones. Both
 * writers first call Stage, which records the pair of paths in m_staged and returns the temporary
 * one to write to. Commit takes entries off that list as it renames them, and the destructor
 * deletes the temporaries of those still listed. Without a Commit, the new files are therefore
 * discarded.
 */
#include "tools/atlas_packer/StagedOutput.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

#include "tools/atlas_packer/AtlasError.h"
#include "tools/atlas_packer/Utf8Path.h"

namespace atlas {

namespace {

constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr int kBitsPerPixel = 32;

}  // namespace

StagedOutput::StagedOutput(std::filesystem::path folder) : m_folder(std::move(folder)) {
    std::error_code error;
    std::filesystem::create_directories(m_folder, error);
    if (error) {
        throw AtlasError(ToUtf8(m_folder) + ": cannot create the output folder: " + error.message());
    }
}

StagedOutput::~StagedOutput() {
    for (const StagedFile& file : m_staged) {
        std::error_code ignored;  // best effort: the file may never have been created
        std::filesystem::remove(file.temporary, ignored);
    }
}

std::filesystem::path StagedOutput::Stage(const std::string& fileName) {
    const std::filesystem::path final = m_folder / Utf8Path(fileName);
    std::filesystem::path temporary = final;
    // Appended to the whole name instead of replacing the extension, so "a.png" and "a.json" get
    // different temporaries.
    temporary += kTemporarySuffix;
    // Recorded before anything is written, so a write that fails halfway is still cleaned up.
    m_staged.push_back({temporary, final});
    return temporary;
}

void StagedOutput::WriteText(const std::string& fileName, const std::string& text) {
    const std::filesystem::path file = Stage(fileName);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffer, so a full disk may only show here; the check must come after it.
    out.close();
    if (!out) {
        throw AtlasError(ToUtf8(file) + ": cannot write the file");
    }
}

void StagedOutput::WritePng(const std::string& fileName, const RgbaImage& image) {
    const std::filesystem::path file = Stage(fileName);
    // SDL only reads the pixels here; the cast is for its C interface.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.Data()),
                                                              image.Width(), image.Height(), kBitsPerPixel,
                                                              image.PitchBytes(), SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        throw AtlasError(ToUtf8(file) + ": cannot wrap the page for saving: " + SDL_GetError());
    }
    const int result = IMG_SavePNG(surface, ToUtf8(file).c_str());
    // The surface only borrows the image's pixels, so freeing it leaves them alone.
    SDL_FreeSurface(surface);
    if (result != 0) {
        throw AtlasError(ToUtf8(file) + ": cannot write the PNG: " + IMG_GetError());
    }
}

void StagedOutput::Commit() {
    while (!m_staged.empty()) {
        const StagedFile& file = m_staged.front();
        std::error_code error;
        std::filesystem::rename(file.temporary, file.final, error);
        if (error) {
            throw AtlasError(ToUtf8(file.final) +
                             ": cannot move the new file into place: " + error.message());
        }
        // An entry goes only after its rename succeeded; on a throw, the failed one and those
        // behind it stay listed for the destructor.
        m_staged.erase(m_staged.begin());
    }
}

}  // namespace atlas
