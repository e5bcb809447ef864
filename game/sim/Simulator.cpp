/*
 * Runs a batch of matches and writes a line for each, then a summary and, if asked for, the
 * timing. Run passes a printing sink to PlayAll, which plays the matches here one by one or leaves
 * them to worker processes. PlayMatch takes one match from boot to report: the engine is booted
 * and prepared, the observer attached, the match started and the autoplayer added, in that order.
 * PlayToEnd then drives the frames and raises the notifications that would otherwise wait on the
 * match screen. A failed setup step ends the run with its error text.
 */
#include "game/sim/Simulator.h"

#include "engine/resources/TemplateMemo.h"

#include <chrono>
#include <fstream>
#include <limits>
#include <memory>
#include <ostream>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/RotatingLineFile.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/match/OneNightController.h"
#include "game/services/LocalAnalyticsService.h"
#include "game/services/SDK_ThirdPart.h"
#include "game/sim/AutoPlan.h"
#include "game/sim/AutoPlayer.h"
#include "game/sim/GhostAutoPlan.h"
#include "game/sim/GhostAutoPlayer.h"
#include "game/sim/MatchObserver.h"
#include "game/sim/MatchRunner.h"
#include "game/sim/SimReportWriter.h"
#include "game/sim/SimSummary.h"

namespace hushvale {
namespace {

// The game's diagnostics stay off the simulator's output while it runs.
class QuietLog final {
public:
    // The value returned here is put back by the destructor, on early returns as well.
    QuietLog() : m_wasEnabled(engine::Log::SetStderrEnabled(false)) {}
    ~QuietLog() { engine::Log::SetStderrEnabled(m_wasEnabled); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

private:
    bool m_wasEnabled;
};

// A match's analytics events go to the --events file, after the earlier matches' ones.
class MatchEvents final {
public:
    // With an empty file name neither the constructor nor the destructor touches the services
    // factory.
    explicit MatchEvents(const std::string& file) : m_used(!file.empty()) {
        if (!m_used) return;
        // The size limit is the largest there is, so the file does not rotate in the middle of a
        // run. The factory's lambda shares ownership of the log and keeps it open until the
        // factory is replaced.
        auto log = std::make_shared<engine::RotatingLineFile>(file, std::numeric_limits<std::uintmax_t>::max());
        SDK_ThirdPart::SetServicesFactory([log] { return LocalAnalyticsService::Over(log); });
    }
    ~MatchEvents() {
        if (m_used) SDK_ThirdPart::SetServicesFactory({});
    }
    MatchEvents(const MatchEvents&) = delete;
    MatchEvents& operator=(const MatchEvents&) = delete;

private:
    bool m_used;
};

}  // namespace

bool Simulator::Run(std::ostream& out, std::string& error) const {
    const auto wallStart = std::chrono::steady_clock::now();
    // Every match boots an engine of its own over the same templates: each is parsed once.
    engine::TemplateMemo::SwitchOn();
    // Opening with trunc empties the file once per run, before any match adds to it, and finds an
    // unwritable path before time is spent on playing.
    if (!m_settings.eventsFile.empty() && !std::ofstream(m_settings.eventsFile, std::ios::trunc)) {
        error = "cannot write the events file " + m_settings.eventsFile;
        return false;
    }
    std::vector<MatchReport> reports;
    const auto print = [&](const MatchReport& report) {
        // Flushed per match, so a long run shows its progress and the lines written so far survive
        // a later failure.
        out << SimReportWriter::MatchLine(report, m_settings.json) << '\n' << std::flush;
        reports.push_back(report);
    };
    // After a failure the lines already printed stay, but no summary follows them.
    if (!PlayAll(print, error)) return false;
    out << SimReportWriter::SummaryLine(SimSummary::Of(reports), m_settings.json) << '\n';
    if (m_settings.timing) {
        SimReportWriter::Timing timing;
        // These are sums over the matches, while wallSeconds is the whole run once. With workers
        // the sums can be the larger: two matches of 10 s played side by side add up to 20 s.
        for (const MatchReport& report : reports) {
            timing.gameSeconds += report.seconds;
            timing.playWallSeconds += report.playWallSeconds;
        }
        timing.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        out << SimReportWriter::TimingLine(timing, m_settings.json) << '\n';
    }
    return true;
}

bool Simulator::PlayAll(const SimWorkers::ReportSink& sink, std::string& error) const {
    // One process writes the events file, so its lines keep the match order.
    if (m_settings.jobs > 1 && m_settings.matches > 1 && m_settings.eventsFile.empty())
        return SimWorkers(*this, m_settings.jobs).Play(m_settings.matches, sink, error);
    // Stops at the first match that fails; zero matches count as success.
    for (int index = 0; index < m_settings.matches; ++index) {
        const std::optional<MatchReport> report = PlayMatch(index, error);
        if (!report) return false;
        sink(*report);
    }
    return true;
}

std::optional<MatchReport> Simulator::PlayMatch(int index, std::string& error) const {
    // Locals are destroyed in reverse order, so the runner goes first, while the events factory is
    // still set and the log still quiet. Keep the log guard first and the runner after the events.
    const QuietLog quiet;
    // With a run seed of 100, index 3 plays seed 103 and is reported as match 4. A run started
    // with seed 103 plays that same seed as its first match.
    const uint64_t seed = m_settings.seed + static_cast<uint64_t>(index);
    const MatchEvents events(m_settings.eventsFile);
    MatchRunner runner(seed, m_settings.frameSeconds);
    if (!runner.Boot()) {
        error = "the game did not boot";
        return std::nullopt;
    }
    if (!runner.Prepare(m_settings.mode, m_settings.stage, error)) return std::nullopt;
    MatchObserver observer(runner.Engine(), m_settings.mode);
    // Marked before Start, so whatever starting sets off already falls after the mark.
    observer.MarkStart();
    if (!runner.Start()) {
        error = "the match did not start";
        return std::nullopt;
    }
    if (!StartAutoPlayer(runner.Engine(), error)) return std::nullopt;
    // The clock starts after boot, preparation and plan loading, so playWallSeconds leaves their
    // cost out.
    const auto playStart = std::chrono::steady_clock::now();
    PlayToEnd(runner, observer);
    MatchReport report = observer.Report();
    report.playWallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - playStart).count();
    report.index = index + 1;
    report.seed = seed;
    report.stage = m_settings.mode == SimMode::Stage ? m_settings.stage : 0;
    return report;
}

void Simulator::PlayToEnd(MatchRunner& runner, MatchObserver& observer) const {
    // Read once, before the first frame; without a value the stage timer is never stood in for.
    const std::optional<double> stageSeconds = StageSeconds();
    while (!observer.Ended()) {
        if (observer.RealElapsed() >= m_settings.maxMatchSeconds) {
            observer.TakeSnapshot();
            GameResponse::OnGameExitFast.Raise();
            return;
        }
        runner.Frame();
        // Stands in from 33 s on (31 + 2), and only while the observer has not seen the ghosts
        // come out.
        if (!observer.GhostsOut() && observer.Elapsed() >= kGhostsComeOutSeconds + kScreenGraceSeconds)
            GameResponse::OnGhostMoveOut.Raise();
        // A stage of 120 s is ended from 122 s on. Ended is asked again because the frame just
        // played may have finished the match.
        if (stageSeconds && !observer.Ended() && observer.Elapsed() >= *stageSeconds + kScreenGraceSeconds)
            GameResponse::OnGameOver.Raise(true);
    }
}

// The player's side: the survivor by the build plan, or in ghost mode the ghost by its plan.
bool Simulator::StartAutoPlayer(engine::Engine& engine, std::string& error) const {
    engine::GameObject& player = engine.scene().CreateGameObject("AutoPlayer");
    if (m_settings.mode == SimMode::Ghost) {
        std::optional<GhostAutoPlan> plan = GhostAutoPlan::Load(engine, error);
        if (plan) player.AddComponent<GhostAutoPlayer>()->Play(std::move(*plan));
        // Moving the plan out leaves the optional engaged, so has_value still tells whether the
        // load succeeded.
        return plan.has_value();
    }
    std::optional<AutoPlan> plan = AutoPlan::Load(engine, error);
    if (plan) player.AddComponent<AutoPlayer>()->Play(std::move(*plan));
    return plan.has_value();
}

std::optional<double> Simulator::StageSeconds() const {
    if (m_settings.mode != SimMode::Stage) return std::nullopt;
    // Needs the stage to be chosen already, which is why PlayToEnd asks after Prepare and Start.
    const Stage* stage = OneNightController::Instance()->CurrentStage();
    return stage ? std::optional<double>(stage->stageTimeMax) : std::nullopt;
}

}  // namespace hushvale
