#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "game/sim/MatchReport.h"
#include "game/sim/SimSettings.h"
#include "game/sim/SimWorkers.h"

namespace engine {
class Engine;
}

namespace hushvale {

class MatchObserver;
class MatchRunner;

// Plays whole matches headless, each from its own boot with its own seed (the run's seed plus
// the match's index from 0), so any match can be replayed alone. The autoplayer plays the
// player's side: the survivor, or in ghost mode the ghost.
class Simulator final {
public:
    static constexpr double kGhostsComeOutSeconds = 31.0;
    // The match screen's own countdown and stage timer get this much longer before the
    // simulator stands in for them; neither is ever raised twice.
    static constexpr double kScreenGraceSeconds = 2.0;

    explicit Simulator(SimSettings settings) : m_settings(settings) {}

    // Writes a line per match, then the summary; false, with `error`, when a match cannot be set up.
    bool Run(std::ostream& out, std::string& error) const;
    // The match of that index (from 0); nothing, with `error`, when it cannot be set up.
    std::optional<MatchReport> PlayMatch(int index, std::string& error) const;

private:
    // Every match in order, on the settings' worker processes when there are more than one.
    bool PlayAll(const SimWorkers::ReportSink& sink, std::string& error) const;
    void PlayToEnd(MatchRunner& runner, MatchObserver& observer) const;
    bool StartAutoPlayer(engine::Engine& engine, std::string& error) const;
    std::optional<double> StageSeconds() const;

    SimSettings m_settings;
};

}  // namespace hushvale
