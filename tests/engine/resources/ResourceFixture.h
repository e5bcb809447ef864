#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

namespace engine::test {

// A throw-away resource root ("<temp>/assets/Resources") with an engine whose
// Resources read it, and a registry of the test components.
class ResourceFixture : public ::testing::Test {
protected:
    ResourceFixture();
    ~ResourceFixture() override;

    // Writes a file under the resource root, creating its folders.
    void Write(std::string_view relativePath, std::string_view bytes) const;
    // Writes "<path>.json" and loads it as a template.
    std::shared_ptr<Template> LoadTemplate(std::string_view path, std::string_view json);
    // Writes, loads and instantiates a template at the root of the scene.
    GameObject* Spawn(std::string_view json);
    std::filesystem::path RootFolder() const { return m_base / "assets" / "Resources"; }
    std::filesystem::path Base() const { return m_base; }
    Resources& resources() { return *m_resources; }
    Scene& scene() { return m_engine->scene(); }
    Engine& engine() { return *m_engine; }
    void Step() { m_engine->Step(1.0 / 60.0); }

    CapturingLogSink m_log;
    ComponentRegistry m_registry;

private:
    std::filesystem::path m_base;
    std::unique_ptr<Engine> m_engine;
    Resources* m_resources = nullptr;
};

// A 2 x 1 PNG: an opaque red pixel, then a half-transparent blue one.
std::string TinyPng();
// A mono 16-bit WAV of `frames` silent frames at 22050 Hz.
std::string TinyWav(int frames);

}  // namespace engine::test
