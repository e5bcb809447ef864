#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShippedContent.h"
#include "engine/core/Engine.h"
#include "game/data/ConfigController.h"

// Loads the shipped configuration through ConfigController, as boot does, from the
// resource root of the build tree.
class ShippedConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_config = hushvale::ConfigController::Instance();
        ASSERT_NE(m_config, nullptr);
        m_config->SetTextSource([](std::string_view path) { return ShippedContent::ReadResource(path); });
        m_config->LoadNow();
        ASSERT_TRUE(m_config->FatalError().empty()) << m_config->FatalError();
        ASSERT_NE(m_config->config, nullptr);
    }

    const hushvale::ConfigController& Config() const { return *m_config; }

    // Lists every problem at once, so one run shows all faults of the data.
    static std::string Lines(const std::vector<std::string>& problems) {
        std::string text;
        for (const std::string& problem : problems) text += "\n  " + problem;
        return text;
    }

    static constexpr const char* kDoor = "1铁门1";
    static constexpr const char* kBed = "1默认小床";
    static constexpr const char* kConsole = "1发霉游戏机";
    static constexpr const char* kMine = "1铜矿";

private:
    engine::Engine m_engine;
    hushvale::ConfigController* m_config = nullptr;
};
