/*
 * Builds an engine whose resource root is a temporary folder, with the component types registered
 * before a template is loaded. Tests write template JSON into that folder, load it through the
 * resources service and run frames with Step.
 */
#include "PoolFixture.h"

#include <filesystem>

#include "PoolTestComponents.h"

namespace framework::test {

PoolFixture::PoolFixture() {
    RegisterPoolTestComponents(m_registry);
    m_engine = std::make_unique<engine::Engine>();
    engine::ResourcesDef def;
    def.root.folder = m_root.Path().string();
    def.registry = &m_registry;
    m_resources = &m_engine->AddService<engine::Resources>(*m_engine, def);
}

// The engine goes first: its objects still refer to the registry's types.
PoolFixture::~PoolFixture() {
    m_engine.reset();
}

void PoolFixture::WriteTemplate(std::string_view path, std::string_view json) const {
    const std::filesystem::path file = m_root.Path() / (std::string(path) + ".json");
    // A path such as "Props/Lamp" names a folder too, which must exist before the file can be
    // written.
    std::filesystem::create_directories(file.parent_path());
    engine::test::WriteBytes(file, json);
}

void PoolFixture::RemoveTemplate(std::string_view path) const {
    // A file that is not there is no error; remove then just returns false.
    std::filesystem::remove(m_root.Path() / (std::string(path) + ".json"));
}

std::shared_ptr<engine::Template> PoolFixture::LoadTemplate(std::string_view path, std::string_view json) {
    WriteTemplate(path, json);
    return m_resources->Load<engine::Template>(path);
}

void PoolFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) m_engine->Step(kFrameSeconds);
}

}  // namespace framework::test
