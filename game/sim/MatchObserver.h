#pragma once

#include <optional>

#include "engine/core/Connection.h"
#include "game/sim/MatchReport.h"

namespace engine {
class Engine;
}

namespace hushvale {

// Watches one match through the game's notifications and keeps its figures. They are read
// while the match still stands: at each kill, when the results are computed (before the
// match is cleared), and when the simulator stops a match itself.
class MatchObserver final {
public:
    MatchObserver(engine::Engine& engine, SimMode mode);

    // From now on the match's time counts.
    void MarkStart();
    bool GhostsOut() const { return m_ghostsOut; }
    bool Ended() const { return m_report.playerWon.has_value(); }
    double Elapsed() const;
    // Real time on the fixed clock since the start: it runs on while a popup holds the match.
    double RealElapsed() const;
    // Reads the figures of the standing match.
    void TakeSnapshot();
    // The figures so far; `seconds` runs to the end, or to now while the match goes on.
    MatchReport Report() const;

private:
    void OnGameOver(bool success);

    engine::Engine& m_engine;
    MatchReport m_report;
    double m_startedAt = 0.0;
    double m_realStartedAt = 0.0;
    std::optional<double> m_endedAt;
    bool m_ghostsOut = false;
    engine::Connection m_ghostMoveOut;
    engine::Connection m_death;
    engine::Connection m_award;
    engine::Connection m_ghostAward;
    engine::Connection m_gameOver;
};

}  // namespace hushvale
