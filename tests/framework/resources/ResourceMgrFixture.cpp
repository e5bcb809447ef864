/*
 * Creates the temp tree and the engine that reads it, fills the tree on request and removes it at
 * the end. The folders are made before the engine is given the Resources path, and the engine is
 * destroyed before the folders go.
 */
#include "ResourceMgrFixture.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace framework::test {
namespace {

// Binary mode keeps line ends and image bytes exactly as given. An existing file is replaced,
// which lets a test change a resource midway.
void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

ResourceMgrFixture::ResourceMgrFixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hv-resmgr-XXXXXX").string();
    // mkdtemp writes the final name over the X characters in place, so the path is taken from the
    // string only afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temp directory");
    m_base = pattern;
    std::filesystem::create_directories(Assets() / "Resources");
    std::filesystem::create_directories(Assets() / "StreamingAssets");
    m_engine = std::make_unique<engine::Engine>();
    engine::ResourcesDef def;
    def.root.folder = (Assets() / "Resources").string();
    m_engine->AddService<engine::Resources>(*m_engine, def);
}

ResourceMgrFixture::~ResourceMgrFixture() {
    m_engine.reset();
    // With an error code the removal reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(m_base, ignored);
}

void ResourceMgrFixture::Write(std::string_view resourcePath, std::string_view bytes) const {
    WriteFile(Assets() / "Resources" / std::string(resourcePath), bytes);
}

void ResourceMgrFixture::WriteStreaming(std::string_view relativePath, std::string_view bytes) const {
    WriteFile(Assets() / "StreamingAssets" / std::string(relativePath), bytes);
}

void ResourceMgrFixture::Remove(std::string_view resourcePath) const {
    std::filesystem::remove(Assets() / "Resources" / std::string(resourcePath));
}

}  // namespace framework::test
