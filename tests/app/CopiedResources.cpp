/*
 * Copies the built resources into a temporary folder at construction, then deletes or halves
 * single files there, so the built originals stay as they are.
 */
#include "CopiedResources.h"

#include <gtest/gtest.h>

namespace app_test {

CopiedResources::CopiedResources() : m_root(m_directory.Path() / "assets" / "Resources") {
    std::filesystem::create_directories(m_root.parent_path());
    std::filesystem::copy(HV_RESOURCE_BUILD_DIR, m_root, std::filesystem::copy_options::recursive);
}

void CopiedResources::Remove(const std::string& file) const {
    EXPECT_TRUE(std::filesystem::remove(m_root / file)) << file;
}

void CopiedResources::Truncate(const std::string& file) const {
    const std::filesystem::path path = m_root / file;
    const std::string bytes = engine::test::ReadBytes(path);
    // An empty file has no half to keep. Halving rounds down, so 5 bytes leave 2.
    ASSERT_FALSE(bytes.empty()) << file;
    engine::test::WriteBytes(path, bytes.substr(0, bytes.size() / 2));
}

}  // namespace app_test
