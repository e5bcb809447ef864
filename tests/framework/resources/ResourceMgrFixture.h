/*
 * Declares the base class of the resource tests, which write files, load them through the engine
 * and advance it by hand.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace framework::test {

// A throw-away install tree: "<temp>/assets/Resources" for the built-in resources and
// "<temp>/assets/StreamingAssets" beside it, with an engine reading them.
class ResourceMgrFixture : public ::testing::Test {
protected:
    ResourceMgrFixture();
    ~ResourceMgrFixture() override;

    void Write(std::string_view resourcePath, std::string_view bytes) const;
    void WriteStreaming(std::string_view relativePath, std::string_view bytes) const;
    void Remove(std::string_view resourcePath) const;
    std::filesystem::path Assets() const { return m_base / "assets"; }
    engine::Resources& resources() { return engine::Resources::For(*m_engine); }
    engine::Engine& engine() { return *m_engine; }
    // Advances one frame of a sixtieth of a second; a test that waits for asynchronous work has to
    // call this itself.
    void Step() { m_engine->Step(1.0 / 60.0); }

    // Declared before the engine, so it is built earlier and destroyed later, and can record what
    // the engine logs in between.
    engine::CapturingLogSink m_log;

private:
    std::filesystem::path m_base;
    std::unique_ptr<engine::Engine> m_engine;
};

}  // namespace framework::test
