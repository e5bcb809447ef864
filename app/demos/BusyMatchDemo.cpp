#include "app/demos/BusyMatchDemo.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/DiagnosticsOverlay.h"
#include "app/GameApp.h"
#include "app/ScreenshotKey.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameTimes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/InteractiveDriver.h"
#include "engine/platform/Window.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/MeteredRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlTextRasterizer.h"
#include "framework/util/FontFallbackRasterizer.h"
#include "game/data/ConfigController.h"
#include "game/data/PropConfig.h"
#include "game/economy/BuildController.h"
#include "game/economy/RoomPurse.h"
#include "game/ghosts/GhostCharactor.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/presentation/CameraController.h"
#include "game/sim/AutoPlan.h"
#include "game/sim/AutoPlayer.h"
#include "game/sim/MatchRunner.h"
#include "game/sim/Simulator.h"
#include "game/survivors/BaseCharactor.h"
#include "game/world/RoomController.h"
#include "game/world/RoomPropsObj.h"
#include "game/world/UpLevelPlaceObj.h"

namespace hushvale {
namespace {

constexpr uint64_t kSeed = 1;
// The set-up runs on the simulator's quick fixed clock; the timed frames headless on a 60 Hz one.
constexpr double kSetUpFrameSeconds = SimSettings::kDefaultFrameSeconds;
constexpr double kDisplayFrameSeconds = 1.0 / 60.0;
constexpr double kMillisecondsPerSecond = 1000.0;
constexpr double kTailPercentile = 99.0;

// The props the autoplayer's plan builds, in its order: what a built-up room holds.
std::vector<std::string> PlanProps(const AutoPlan& plan) {
    std::vector<std::string> props;
    for (const AutoPlan::Step& step : plan.steps) {
        if (step.kind == AutoPlan::Step::Kind::Build) props.push_back(step.prop);
    }
    return props;
}

void RaiseToTop(BuildController& builder, UpLevelPlaceObj& place) {
    RoomPropsObj* prop = place.TargetProp();
    const PropConfig* config = prop ? ConfigController::Instance()->GetPropConfig(prop->PropName()) : nullptr;
    if (!config) return;
    while (prop->Level() < config->MaxLevel()) {
        const int level = prop->Level();
        builder.UpLevelPropInRoom(place, prop->PropName(), true);
        if (prop->Level() == level) return;  // refused; the room said why
    }
}

template <class Action>
void ForEachGhost(const Action& action) {
    const GameMain* match = GameMain::InstanceNotAutoCreate();
    if (!match) return;
    for (const auto& ghost : match->AIGhostList()) {
        if (GhostCharactor* found = ghost.Get()) action(*found);
    }
}

// At its top level and full blood after every frame, the ghost neither dies nor retreats under
// the top-level weapons: each timed frame has it attacking under fire, and the match goes on.
void RaiseGhostsToTop() {
    ForEachGhost([](GhostCharactor& ghost) {
        for (int before = -1; ghost.Level() != before;) {
            before = ghost.Level();
            ghost.LevelUp();  // nothing on the table's last row
        }
    });
}

// The view a busy match is judged by: the ghost at work, not the player's room at rest.
void WatchTheGhost(engine::Scene& scene) {
    auto* camera = scene.FindObjectOfType<CameraController>();
    if (!camera) return;
    bool watching = false;
    ForEachGhost([camera, &watching](GhostCharactor& ghost) {
        if (watching) return;
        camera->SetMapMove(false);
        camera->UpdateLockViewCharactor(ghost.transform());
        watching = true;
    });
}

}  // namespace

void BusyMatchDemo::KeepGhostsStanding() {
    ForEachGhost([](GhostCharactor& ghost) { ghost.FullBlood(); });
}

int BusyMatchDemo::Run(bool headless, long frames) {
    const long timed = frames > 0 ? frames : kDefaultFrames;
    return headless ? RunHeadless(timed) : RunWindowed(timed);
}

int BusyMatchDemo::RunWindowed(long frames) {
    engine::Window window;
    // Frames as fast as they can be made: waiting for the display would time the display.
    if (!window.Open({.title = "Hushvale: busy match", .vsync = false})) {
        std::fprintf(stderr, "hushvale: --demo %s needs a display (or --headless)\n", kName);
        return 1;
    }
    engine::FrameCapture capture(window.renderer());
    engine::MeteredRenderer meter(capture);
    engine::SdlTextRasterizer glyphs(meter);
    framework::FontFallbackRasterizer fonts(glyphs);
    MatchRunner runner(kSeed, kSetUpFrameSeconds, meter);
    // Sounding like the game: its music and effects are part of what a match holds and costs.
    engine::AudioDevice::Open(runner.Engine(), {.backend = engine::AudioBackendKind::Mixer});
    const GameApp::UiLink ui = GameApp::LinkUi(runner.Engine(), &fonts);
    if (!SetUp(runner)) return 1;
    DiagnosticsOverlay::Create(runner.Engine(), &meter);
    ScreenshotKey::Create(runner.Engine(), capture, {});  // every frame is drawn
    engine::FrameTimes times;
    engine::InteractiveDriver driver(runner.Engine(), window);
    long drawn = 0;
    // Called before each frame's work is added to the times.
    driver.Run(
        [&] {
            KeepGhostsStanding();
            if (++drawn == kWarmUpFrames) times.Clear();
            if (drawn >= kWarmUpFrames && static_cast<long>(times.Count()) + 1 >= frames) driver.Stop();
        },
        &times);
    Report(times, ("in a window, " + window.renderer().driverName()).c_str());
    return times.Empty() ? 1 : 0;
}

int BusyMatchDemo::RunHeadless(long frames) {
    engine::NullRenderer renderer;
    MatchRunner runner(kSeed, kSetUpFrameSeconds, renderer);
    const GameApp::UiLink ui = GameApp::LinkUi(runner.Engine(), nullptr);
    if (!SetUp(runner)) return 1;
    engine::FrameTimes times;
    for (long frame = 0; frame < kWarmUpFrames + frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        runner.Engine().Step(kDisplayFrameSeconds);
        const std::chrono::duration<double> work = std::chrono::steady_clock::now() - start;
        if (frame >= kWarmUpFrames) times.Add(work.count());
        KeepGhostsStanding();
    }
    Report(times, "headless, null back end");
    return 0;
}

bool BusyMatchDemo::SetUp(MatchRunner& runner) {
    std::string error;
    if (!runner.Boot()) error = "the game did not boot";
    const std::optional<AutoPlan> plan = error.empty() ? AutoPlan::Load(runner.Engine(), error) : std::nullopt;
    if (plan && runner.Prepare(SimMode::Classic, SimSettings{}.stage, error) && !runner.Start()) error = "the match did not start";
    if (!error.empty() || !plan) {
        std::fprintf(stderr, "hushvale --demo %s: %s\n", kName, error.c_str());
        return false;
    }
    runner.Engine().scene().CreateGameObject("AutoPlayer").AddComponent<AutoPlayer>()->Play(*plan);
    // The match screen lets the ghost out; by then every survivor holds a room. Letting it out
    // earlier would have the screen let it out again, which restarts its attack.
    bool ghostOut = false;
    const engine::Connection watch = GameResponse::OnGhostMoveOut.Subscribe([&ghostOut] { ghostOut = true; });
    const double patience = Simulator::kGhostsComeOutSeconds + Simulator::kScreenGraceSeconds;
    if (!runner.RunUntil([&ghostOut] { return ghostOut; }, patience)) {
        std::fprintf(stderr, "hushvale --demo %s: the ghost did not come out\n", kName);
        return false;
    }
    const std::vector<std::string> props = PlanProps(*plan);
    for (RoomController* room : runner.Main().GetAllRoomController()) {
        if (room->isHasAttahCharactor()) BuildUp(*room, props);
    }
    RaiseGhostsToTop();
    KeepGhostsStanding();
    WatchTheGhost(runner.Engine().scene());
    return true;
}

// Free: the purse is as it was afterwards, and upgrades are asked for free.
void BusyMatchDemo::BuildUp(RoomController& room, const std::vector<std::string>& props) {
    BuildController* builder = room.RoomBuildController();
    BaseCharactor* purse = RoomPurse::Of(&room);
    if (!builder || !purse || props.empty()) return;
    const int coin = purse->Coin();
    const int power = purse->Power();
    for (size_t next = 0; UpLevelPlaceObj* place = builder->FindEmptyPlace(); ++next) {
        builder->BuildPropInRoom(*place, props[next % props.size()]);
        if (place->CheckEmpty()) break;  // refused; the room said why
    }
    for (const auto& [cell, place] : builder->FillPlaceObj()) {
        if (UpLevelPlaceObj* filled = place.Get()) RaiseToTop(*builder, *filled);
    }
    purse->SetCoin(coin);
    purse->SetPower(power);
}

void BusyMatchDemo::Report(const engine::FrameTimes& times, const char* how) {
    const GameMain* match = GameMain::InstanceNotAutoCreate();
    const bool stillOn = match && match->IsRunningGame();
    std::printf("busy match, %s: %zu frames, work per frame median %.2f ms, p99 %.2f ms, mean %.2f ms (%s)\n", how,
                times.Count(), times.Median() * kMillisecondsPerSecond,
                times.Percentile(kTailPercentile) * kMillisecondsPerSecond, times.Mean() * kMillisecondsPerSecond,
                stillOn ? "the match still on" : "the match ended while timing");
}

}  // namespace hushvale
