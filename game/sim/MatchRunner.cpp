/*
 * Drives the game from its boot to a started match: the constructor sets up the engine, Boot steps
 * it until loading is finished, Prepare sets the match type and roster, and Start raises the start
 * and waits for it to take effect. The calls belong in that order, each building on the state the
 * last one left. Both waits go through RunUntil, which steps frames against a limit on the
 * engine's unscaled clock. The game's controllers and notifications are process-wide, so most of
 * the state changed here lives outside the runner.
 */
#include "game/sim/MatchRunner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/FrameDriver.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RenderSystem.h"
#include "game/data/CharactorConfig.h"
#include "game/data/ConfigController.h"
#include "game/data/GameSaveController.h"
#include "game/match/BootWindows.h"
#include "game/match/GameLoad.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/match/OneNightController.h"

namespace hushvale {
namespace {

// Fixed names: the invented ones come from a generator of their own and would differ per run.
constexpr const char* kPlayerName = "You";
constexpr const char* kStudentName = "Student";
constexpr const char* kHunterName = "Hunter";
constexpr int kEndlessGhostId = 0;

// Looks repeat when there are fewer of them than places: with 4 looks, place 5 takes 5 % 4 = 1,
// the second one. An empty table gives 0, which also keeps the modulo from dividing by zero.
template <class Looks>
int LookFor(const Looks& looks, int place) {
    return looks.empty() ? 0 : looks[static_cast<size_t>(place) % looks.size()].ID;
}

}  // namespace

MatchRunner::MatchRunner(uint64_t seed, double frameSeconds) : MatchRunner(seed, frameSeconds, nullptr) {}

MatchRunner::MatchRunner(uint64_t seed, double frameSeconds, engine::Renderer& renderer)
    : MatchRunner(seed, frameSeconds, &renderer) {}

MatchRunner::MatchRunner(uint64_t seed, double frameSeconds, engine::Renderer* renderer)
    : m_engine(engine::EngineDef{.seed = seed}), m_frameSeconds(frameSeconds) {
    // Set before Boot creates anything, so the game's save is in memory by the time loading asks
    // for it.
    GameSaveController::SetStoreFactory([] { return engine::PreferenceStore::InMemory(); });
    if (renderer) {
        m_engine.AddService<engine::RenderSystem>(m_engine, *renderer);
    } else {
        // The runner's own m_renderer stands in here. It is declared before m_engine, so it is
        // destroyed after the engine that refers to it.
        m_engine.AddService<engine::RenderSystem>(m_engine, m_renderer, engine::RenderSystemDef{.drawsFrames = false});
    }
}

// The game's notifications are process-wide: what this run left subscribed goes with it.
MatchRunner::~MatchRunner() {
    // The destructor's body runs before the members go, so the subscriptions are dropped while
    // m_engine still stands.
    GameResponse::ClearAll();
}

GameMain& MatchRunner::Main() {
    return *GameMain::Instance();
}

bool MatchRunner::Boot() {
    auto* boot = m_engine.scene().CreateGameObject("GameLoad").AddComponent<GameLoad>();
    return RunUntil([boot] { return boot->IsFinished(); }, kBootSeconds);
}

void MatchRunner::Frame() {
    m_engine.Step(m_frameSeconds);
}

void MatchRunner::Seconds(double seconds) {
    engine::HeadlessDriver(m_engine, m_frameSeconds).RunSeconds(seconds);
}

// Real time on the fixed clock: a popup may hold the game's time.
bool MatchRunner::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    // The end is fixed once, and the condition is tested before the clock. One that already holds
    // returns true without a frame, and one met by the very last frame still counts.
    const double end = m_engine.time().unscaledTimeAsDouble() + maxSeconds;
    while (!condition()) {
        if (m_engine.time().unscaledTimeAsDouble() >= end) return false;
        Frame();
    }
    return true;
}

void MatchRunner::FillSurvivors(bool playerPlaysOne) {
    const auto& looks = ConfigController::Instance()->GetAllCharactors();
    for (int place = 0; place < kSurvivorPlaces; ++place) {
        // In ghost mode no place is the player's, so all six become students.
        const bool mine = playerPlaysOne && place == 0;
        Main().SetMatchInfo(CharactorType::Man, mine, mine ? kPlayerName : kStudentName, place,
                            LookFor(looks, place), place);
    }
}

void MatchRunner::AddGhost(int charactorId, int place, bool isMine) {
    const auto& looks = ConfigController::Instance()->GetAllGhostCharactors();
    Main().SetMatchInfo(CharactorType::Ghost, isMine, isMine ? kPlayerName : kHunterName, charactorId,
                        LookFor(looks, place), place);
}

bool MatchRunner::Prepare(SimMode mode, int stage, std::string& error) {
    GameMain& main = Main();
    // These are set before the stage is started and stay set even when PrepareStage fails; the
    // roster is not touched in that case.
    main.mGameType = mode == SimMode::Ghost ? GameType::GhostMode : GameType::Classic;
    main.mLevelType = mode == SimMode::Stage ? LevelType::OneLevel : LevelType::Endless;
    if (mode == SimMode::Stage && !PrepareStage(stage, error)) return false;
    // The menu gives way to the match as it does when its start button opens the lobby.
    BootWindows::Hide("Panel_Main");
    // The reset has to come before the first SetMatchInfo and after PrepareStage, so that the
    // roster below is added to cleared match info.
    main.ResetAllMatchInfo();
    FillSurvivors(mode != SimMode::Ghost);
    switch (mode) {
        case SimMode::Classic:
            AddGhost(kEndlessGhostId, 0, false);
            break;
        case SimMode::Stage: {
            // A stage names its own ghosts and their looks, so LookFor is not used; a ghost's
            // place is its position in the stage's list.
            const auto& ghosts = OneNightController::Instance()->CurrentStage()->ghostInfos;
            for (size_t i = 0; i < ghosts.size(); ++i) {
                main.SetMatchInfo(CharactorType::Ghost, false, kHunterName, ghosts[i].charactorID,
                                  ghosts[i].ghostConfigID, static_cast<int>(i));
            }
            break;
        }
        case SimMode::Ghost:
            AddGhost(kEndlessGhostId, 0, true);
            break;
    }
    return true;
}

// Starting a stage opens the lobby; the roster here takes its place, so the lobby closes at once.
bool MatchRunner::PrepareStage(int stage, std::string& error) {
    // The table is asked first, and the short circuit keeps an unknown number from reaching
    // StartOneNightLevel.
    if (!ConfigController::Instance()->GetStage(stage) ||
        !OneNightController::Instance()->StartOneNightLevel(stage)) {
        error = "there is no stage " + std::to_string(stage);
        return false;
    }
    BootWindows::Hide("Panel_Match");
    Frame();
    return true;
}

bool MatchRunner::Start() {
    bool started = false;
    // Subscribed before the raise, so a start announced from within it is not missed. The
    // connection is declared after the flag it writes to and so is destroyed before it.
    const engine::Connection watch = GameResponse::OnAfterStartGame.Subscribe([&started] { started = true; });
    GameResponse::OnBeforeStartGame.Raise();
    return RunUntil([&started] { return started; }, kLoadSeconds);
}

}  // namespace hushvale
