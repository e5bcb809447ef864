/*
 * Gathers the figures of one simulated match from the game's notifications. Deaths and award
 * calculations each take a snapshot that replaces the previous one, so the report shows the state
 * at the latest snapshot taken while the match was running. The end of the game fixes the result
 * and the clock. MarkStart sets the zero point for both elapsed times, so it belongs before they
 * are read.
 */
#include "game/sim/MatchObserver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "game/economy/BuildController.h"
#include "game/ghosts/GhostCharactor.h"
#include "game/ghosts/MainGhostController.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/survivors/AICharactor.h"
#include "game/survivors/BaseCharactor.h"
#include "game/world/RoomController.h"

namespace hushvale {
namespace {

// The bed's and the door's places are entered from the start; every other entry is a build.
constexpr int kPlacesAtStart = 2;

// Running totals for the observed side; Add is called once for each survivor that counts.
struct SideFigures {
    int coins = 0;
    int props = 0;
    float doorDamage = 0.0f;

    void Add(const BaseCharactor& survivor, bool countBuilds) {
        coins += survivor.TotalCoin();
        const RoomController* room = survivor.AttachRoomCtr();
        // The coins are already added, so a survivor without a room still contributes them.
        if (!room) return;
        doorDamage += room->TotalDoorHurtRecord();
        const BuildController* builder = room->RoomBuildController();
        // Five entered places make three builds. The size is cast to int before the subtraction,
        // as an unsigned value below 2 would wrap to a huge number, and max turns a negative
        // result into 0.
        if (countBuilds && builder)
            props += std::max(static_cast<int>(builder->FillPlaceObj().size()) - kPlacesAtStart, 0);
    }
};

int HighestGhostLevel(const GameMain& match) {
    const MainGhostController* mine = match.MineGhostController();
    // Stays 0 when there is no valid ghost.
    int highest = mine && mine->IsValid() ? mine->Level() : 0;
    for (const auto& handle : match.AIGhostList()) {
        const GhostCharactor* ghost = handle.Get();
        if (ghost && ghost->IsValid()) highest = std::max(highest, ghost->Level());
    }
    return highest;
}

}  // namespace

MatchObserver::MatchObserver(engine::Engine& engine, SimMode mode) : m_engine(engine) {
    m_report.mode = mode;
    // The callbacks capture this, so the observer has to stay at the same address while it is
    // subscribed.
    m_ghostMoveOut = GameResponse::OnGhostMoveOut.Subscribe([this] { m_ghostsOut = true; });
    m_death = GameResponse::OnCharactorDeath.Subscribe([this](BaseCharactor*, int) {
        // Counted outside the snapshot, so a death is included even when the match no longer
        // counts as running.
        ++m_report.kills;
        TakeSnapshot();
    });
    m_award = GameResponse::OnCalculateAward_Man.Subscribe([this](const ManGameResult&) { TakeSnapshot(); });
    m_ghostAward = GameResponse::OnCalculateAward_Ghost.Subscribe([this](const GhostGameResult&) { TakeSnapshot(); });
    m_gameOver = GameResponse::OnGameOver.Subscribe([this](bool success) { OnGameOver(success); });
}

void MatchObserver::MarkStart() {
    m_startedAt = m_engine.time().time();
    m_realStartedAt = m_engine.time().unscaledTimeAsDouble();
}

double MatchObserver::RealElapsed() const {
    return m_engine.time().unscaledTimeAsDouble() - m_realStartedAt;
}

double MatchObserver::Elapsed() const {
    // Runs with the game clock until the end is recorded, then stands still: a start at 10 and an
    // end at 130 give 120 however late it is asked.
    return m_endedAt.value_or(m_engine.time().time()) - m_startedAt;
}

void MatchObserver::OnGameOver(bool success) {
    if (Ended()) return;
    m_report.playerWon = success;
    m_endedAt = m_engine.time().time();
}

void MatchObserver::TakeSnapshot() {
    const GameMain* match = GameMain::InstanceNotAutoCreate();
    // Returning here keeps the figures of the last snapshot instead of overwriting them.
    if (!match || !match->IsRunningGame()) return;
    SideFigures side;
    if (m_report.mode == SimMode::Ghost) {
        // In ghost mode the AI survivors are added together, leaving out those without match info.
        for (const auto& handle : match->AICharactorList()) {
            if (const AICharactor* survivor = handle.Get(); survivor && survivor->HasMatchInfo())
                side.Add(*survivor, true);
        }
    } else if (const BaseCharactor* mine = match->MineManCharactor()) {
        // Builds are not counted from the room here, because the match's own total supplies them
        // on the next line.
        side.Add(*mine, false);
        side.props = match->TotalBuild();
    }
    m_report.coins = side.coins;
    m_report.props = side.props;
    // Rounded only after adding up, so fractions are not lost room by room: 10.4 and 10.4 make
    // 20.8 and give 21, not 20.
    m_report.doorDamage = static_cast<int>(std::lround(side.doorDamage));
    m_report.ghostLevel = HighestGhostLevel(*match);
}

MatchReport MatchObserver::Report() const {
    // Works on a copy, so it can be asked during the match without changing what is being
    // collected.
    MatchReport report = m_report;
    report.seconds = Elapsed();
    return report;
}

}  // namespace hushvale
