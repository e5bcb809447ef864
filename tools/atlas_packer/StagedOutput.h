#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tools/atlas_packer/RgbaImage.h"

namespace atlas {

// Output files are written under temporary names and renamed into place only on
// Commit, so a failed run leaves the previous atlas as it was and nothing half-written.
class StagedOutput final {
public:
    // Creates the folder when it is missing.
    explicit StagedOutput(std::filesystem::path folder);
    // Removes every staged file that was not committed.
    ~StagedOutput();
    StagedOutput(const StagedOutput&) = delete;
    StagedOutput& operator=(const StagedOutput&) = delete;

    void WriteText(const std::string& fileName, const std::string& text);
    void WritePng(const std::string& fileName, const RgbaImage& image);
    // Renames in staging order; stage the index last so that it never names a page
    // that is not in place yet.
    void Commit();

private:
    struct StagedFile {
        std::filesystem::path temporary;
        std::filesystem::path final;
    };

    std::filesystem::path Stage(const std::string& fileName);

    std::filesystem::path m_folder;
    std::vector<StagedFile> m_staged;
};

}  // namespace atlas
