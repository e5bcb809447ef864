#pragma once

#include <filesystem>
#include <string>

#include "support/TempDirectory.h"

namespace app_test {

// A copy of the built resources that a test may break, as a damaged install would be.
// The resources refuse files reached through symbolic links, so it is a real copy.
class CopiedResources final {
public:
    CopiedResources();

    const std::filesystem::path& Root() const { return m_root; }
    // Where a copy of the game must stand to find these resources as its own.
    std::filesystem::path GameFolder() const { return m_directory.File("bin"); }
    void Remove(const std::string& file) const;
    // Keeps the first half of the file, as an interrupted copy would.
    void Truncate(const std::string& file) const;

private:
    engine::test::TempDirectory m_directory;
    std::filesystem::path m_root;
};

}  // namespace app_test
