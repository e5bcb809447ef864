#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/NullRenderer.h"
#include "game/sim/SimSettings.h"

namespace hushvale {

class GameMain;

// One headless run of the game from its boot, on the fixed clock with a seeded random source and
// an in-memory save: the steps every whole-match run shares (the simulator, the tests, the
// benchmarks) from the boot through the roster to a started match.
class MatchRunner final {
public:
    static constexpr double kBootSeconds = 5.0;
    static constexpr double kLoadSeconds = 2.0;
    static constexpr int kSurvivorPlaces = 6;

    // Draws no frames: nobody watches.
    MatchRunner(uint64_t seed, double frameSeconds);
    // Draws every frame on `renderer`, which must outlive the runner (the busy-match demo).
    MatchRunner(uint64_t seed, double frameSeconds, engine::Renderer& renderer);
    ~MatchRunner();
    MatchRunner(const MatchRunner&) = delete;
    MatchRunner& operator=(const MatchRunner&) = delete;

    engine::Engine& Engine() { return m_engine; }
    GameMain& Main();
    double FrameSeconds() const { return m_frameSeconds; }

    // Boots to the main menu; false when it did not get there in time.
    bool Boot();
    void Frame();
    void Seconds(double seconds);
    // Until the condition holds or the time runs out (real time on the fixed clock, so a held
    // match cannot stall it); true when it held.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds);

    // The lobby's survivors: six places, the first the player's when the player plays one.
    void FillSurvivors(bool playerPlaysOne);
    void AddGhost(int charactorId, int place, bool isMine);
    // Side, kind of match and roster for the mode; false, with `error`, for a stage the table lacks.
    bool Prepare(SimMode mode, int stage, std::string& error);
    // From the lobby's start until the level is built and everyone placed; false when it was not.
    bool Start();

private:
    MatchRunner(uint64_t seed, double frameSeconds, engine::Renderer* renderer);

    bool PrepareStage(int stage, std::string& error);

    engine::NullRenderer m_renderer;
    engine::Engine m_engine;
    double m_frameSeconds;
};

}  // namespace hushvale
