#pragma once

#include <functional>
#include <string>

#include "game/sim/MatchReport.h"

namespace hushvale {

class Simulator;

// Plays a simulator's matches on worker processes and hands the reports on in match order,
// so the lines are the bytes of a serial run. Processes, not threads: a match runs on the
// process-wide singletons and the object table, which one match at a time may own.
class SimWorkers final {
public:
    using ReportSink = std::function<void(const MatchReport&)>;

    SimWorkers(const Simulator& simulator, int workers) : m_simulator(simulator), m_workers(workers) {}

    // Matches 0 to count - 1, each handed to `sink` once every earlier one was; false, with
    // `error`, at the first match that could not be set up (the later ones are not handed on).
    bool Play(int count, const ReportSink& sink, std::string& error) const;

private:
    const Simulator& m_simulator;
    int m_workers;
};

}  // namespace hushvale
