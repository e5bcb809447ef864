#pragma once

#include <string>

#include "game/sim/MatchReport.h"
#include "game/sim/SimSummary.h"

namespace hushvale {

// The simulator's lines: plain text for people, or one JSON object a line for tools. Figures
// only, never a wall-clock time or an invented name, so a seed prints the same bytes.
class SimReportWriter final {
public:
    SimReportWriter() = delete;

    static std::string MatchLine(const MatchReport& report, bool json);
    static std::string SummaryLine(const SimSummary& summary, bool json);
    struct Timing {
        double gameSeconds = 0.0;  // the matches' own, from their starts
        double wallSeconds = 0.0;  // the whole run, boots included
        double playWallSeconds = 0.0;  // from the matches' starts to their ends
    };
    // How fast the run went; the one line with wall-clock figures, printed only when asked.
    static std::string TimingLine(const Timing& timing, bool json);
    // Seconds rounded to hundredths, as every line shows them.
    static double Hundredths(double value);
};

}  // namespace hushvale
