#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/render/NullRenderer.h"

namespace hushvale {
class GameMain;
class RoomController;
}  // namespace hushvale

namespace matchflow_test {

// A booted run with the match controller and its characters; steps of a tenth of a second.
class MatchFlowTest : public ::testing::Test {
protected:
    static constexpr double kFrameSeconds = 0.1;
    static constexpr int kSurvivorPlaces = 6;
    static constexpr double kGhostsComeOutSeconds = 31.0;

    MatchFlowTest();
    ~MatchFlowTest() override;

    hushvale::GameMain& Main();
    void Seconds(double seconds);
    // Until the condition holds or the time runs out; true when it held. The player declines
    // every door revival offer.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds);
    void DeclineRevival();

    // The lobby's roster: the player and five computer survivors, and the given ghosts.
    void FillRoster(const std::vector<int>& ghostIds);
    // The lobby's start, until the match stands; nobody is in a room yet.
    void LaunchMatch();
    // From the lobby's start to the ghosts coming out; the player takes a free room.
    void StartMatch();

    engine::CapturingLogSink m_log;
    engine::NullRenderer m_renderer;
    engine::Engine m_engine;
    std::vector<bool> m_gameOvers;
    engine::Connection m_gameOverWatch;
};

}  // namespace matchflow_test
