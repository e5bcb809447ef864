/*
 * Gives a running test its own folder tree, with "sprites" for input and "out" for output, and
 * writes SVG fixtures into it. Only "sprites" is created up front, so a test can tell whether a
 * build made the output folder.
 */
#include "TempSpriteFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "tools/atlas_packer/Utf8Path.h"

namespace atlas::test {

namespace {

// Works only while a test is running, since GoogleTest has no current test info otherwise. The
// process id separates test processes that run side by side.
std::filesystem::path UniqueRoot() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name) {
        if (c == '/') {
            c = '_';  // parameterised test names hold slashes
        }
    }
    return std::filesystem::temp_directory_path() /
           ("atlas_packer_" + std::to_string(::getpid()) + "_" + name);
}

}  // namespace

TempSpriteFolder::TempSpriteFolder()
    : m_root(UniqueRoot()), m_sprites(m_root / "sprites"), m_output(m_root / "out") {
    // The name is the same for each instance within one test, so a second one made while the first
    // is alive would wipe its files.
    std::filesystem::remove_all(m_root);
    std::filesystem::create_directories(m_sprites);
}

TempSpriteFolder::~TempSpriteFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}

std::filesystem::path TempSpriteFolder::Write(std::string_view fileName, std::string_view content) const {
    const std::filesystem::path file = m_sprites / Utf8Path(fileName);
    // The temporary stream closes at the end of the statement, so the content is on disk before
    // the path is returned.
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string SolidSvg(int width, int height, std::string_view fill, std::string_view rootAttributes) {
    const std::string w = std::to_string(width);
    const std::string h = std::to_string(height);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\" " +
           std::string(rootAttributes) + ">\n  <rect width=\"" + w + "\" height=\"" + h + "\" fill=\"" +
           std::string(fill) + "\"/>\n</svg>\n";
}

}  // namespace atlas::test
