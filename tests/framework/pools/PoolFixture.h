#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "support/TempDirectory.h"

namespace framework::test {

// An engine over a throw-away resource root whose templates know the pools' components
// and the test components. The engine steps only when a test steps it.
class PoolFixture : public ::testing::Test {
protected:
    // Exact in binary, so sums of frames land on whole seconds.
    static constexpr double kFrameSeconds = 0.125;

    PoolFixture();
    ~PoolFixture() override;

    // Writes "<path>.json" under the resource root.
    void WriteTemplate(std::string_view path, std::string_view json) const;
    // Removes "<path>.json"; what is cached stays cached.
    void RemoveTemplate(std::string_view path) const;
    std::shared_ptr<engine::Template> LoadTemplate(std::string_view path, std::string_view json);
    void Step(int frames = 1);

    engine::Engine& engine() { return *m_engine; }
    engine::Scene& scene() { return m_engine->scene(); }
    engine::Resources& resources() { return *m_resources; }

    engine::CapturingLogSink m_log;

private:
    engine::test::TempDirectory m_root;
    engine::ComponentRegistry m_registry;
    std::unique_ptr<engine::Engine> m_engine;
    engine::Resources* m_resources = nullptr;
};

}  // namespace framework::test
