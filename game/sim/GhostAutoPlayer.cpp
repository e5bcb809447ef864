/*
 * Steers the player's ghost on two rhythms. Waiting cards are taken and the stick is moved every
 * frame, while skills and the destination are decided once per think interval. The chosen room and
 * the retreat flag last from one decision to the next, which keeps the ghost from changing its
 * mind halfway. Targets are compared by the length of complete navigation paths, so places that
 * cannot be reached drop out.
 */
#include "game/sim/GhostAutoPlayer.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavigationService.h"
#include "game/ghosts/GhostGraveObj.h"
#include "game/ghosts/GhostPropController.h"
#include "game/ghosts/GhostRecover.h"
#include "game/ghosts/MainGhostController.h"
#include "game/match/GameMain.h"
#include "game/sim/AutoPlayer.h"
#include "game/world/RoomController.h"
#include "game/world/RoomPropsObj.h"

namespace hushvale {
namespace {

// Close enough to the door's front to be striking it.
constexpr float kAtDoorDistance = 1.5f;

engine::Vector2 Flat(engine::Vector3 point) {
    return {point.x, point.y};
}

MainGhostController* PlayersGhost() {
    const GameMain* match = GameMain::InstanceNotAutoCreate();
    return match ? match->MineGhostController() : nullptr;
}

// An occupied room that has not died; the same test decides whether a room is chosen and whether
// it is kept.
bool HasLivingSurvivor(const RoomController& room) {
    return !room.IsDeath && room.isHasAttahCharactor();
}

bool DoorStands(const RoomController& room) {
    const RoomPropsObj* door = room.DoorObj();
    return door && door->IsValid();
}

}  // namespace

void GhostAutoPlayer::Play(GhostAutoPlan plan) {
    m_plan = std::move(plan);
    m_stick.emplace(engine());
}

void GhostAutoPlayer::Update() {
    AutoPlayer::DeclineRevival();
    MainGhostController* ghost = PlayersGhost();
    // A dead or inactive ghost keeps its destination, room and retreat flag, and play resumes from
    // them once it can act again.
    if (!m_stick || !ghost || ghost->IsDeath() || !ghost->gameObject().activeInHierarchy()) return;
    if (ghost->HasPendingCards()) TakeBestCard(*ghost);
    const double now = time().time();
    if (now >= m_nextThink) {
        m_nextThink = now + m_plan.thinkSeconds;
        Think(*ghost);
    }
    // When the stick's step returns false the destination is dropped, and the stick is not stepped
    // again until a decision sets a new one.
    if (!m_destination || !m_stick->Step(Flat(ghost->AnchorPosition()), *m_destination)) m_destination.reset();
}

void GhostAutoPlayer::Think(MainGhostController& ghost) {
    // The destination is left alone here, so Update goes on stepping the stick towards the last
    // one.
    if (ghost.IsFreezy()) return;  // held at its spawn point, or frozen by a prop
    // Skills are judged against the room of the previous decision, as Destination may pick another
    // one. In the first decision no room is set, so berserk cannot fire.
    UseSkills(ghost);
    m_destination = Destination(ghost);
    if (!m_destination) m_stick->Stop();
}

// The best card: the highest level, and of equal levels the kind the plan likes best.
void GhostAutoPlayer::TakeBestCard(MainGhostController& ghost) const {
    // A kind missing from the list gets the list's length as its rank and so comes after the
    // listed ones: with two kinds listed, the ranks are 0, 1 and, for the rest, 2.
    const auto rank = [this](GhostBufferType type) {
        const auto found = std::find(m_plan.cardPreference.begin(), m_plan.cardPreference.end(), type);
        return static_cast<int>(found - m_plan.cardPreference.begin());
    };
    const std::vector<GhostBufferObj>& cards = ghost.PendingCards();
    // Answers whether a is the worse card. Level decides first, so level 3 of an unlisted kind
    // beats level 2 of the favourite; at equal levels the larger rank is worse. Of full equals the
    // first card stays.
    const auto best = std::max_element(cards.begin(), cards.end(), [&rank](const auto& a, const auto& b) {
        return a.level != b.level ? a.level < b.level : rank(a.mType) > rank(b.mType);
    });
    // Relies on the caller having checked for pending cards; with an empty list the index would
    // point at no card.
    ghost.PickCard(static_cast<int>(best - cards.begin()));
}

void GhostAutoPlayer::UseSkills(MainGhostController& ghost) {
    // AtDoor has to be asked before DoorBlood, which gives 0 for a missing door and would pass as
    // badly hurt. With the default share of 1.0 a damaged door qualifies but an untouched one does
    // not.
    if (ghost.IsRunningAttack() && AtDoor(ghost) && DoorBlood() < m_plan.berserkDoorBelow)
        ghost.UseSkill(GhostSkill::Crazy);
    // Without the test for a count above 0, a plan value of 0 would fire the skill with no target
    // in range.
    if (m_plan.shockFromLaunchers > 0 && ghost.ShockTargetCount() >= m_plan.shockFromLaunchers)
        ghost.UseSkill(GhostSkill::Shock);
}

// Measured in a straight line, unlike the walks, and only while the door stands.
bool GhostAutoPlayer::AtDoor(const MainGhostController& ghost) const {
    const RoomController* room = m_room.Get();
    return room && DoorStands(*room) &&
           (Flat(room->GetRoomInfo().doorFront) - Flat(ghost.AnchorPosition())).Length() < kAtDoorDistance;
}

float GhostAutoPlayer::DoorBlood() const {
    const RoomController* room = m_room.Get();
    const RoomPropsObj* door = room ? room->DoorObj() : nullptr;
    return door ? door->BloodPercent() : 0.0f;
}

std::optional<engine::Vector2> GhostAutoPlayer::Destination(MainGhostController& ghost) {
    const engine::Vector2 from = Flat(ghost.AnchorPosition());
    const float blood = ghost.BloodPercent();
    // Two thresholds keep the ghost from turning back too early. With the defaults it retreats at
    // 0.25, is still retreating at 0.8 and returns at 1.0.
    if (blood < m_plan.retreatBelow) m_retreating = true;
    if (m_retreating && blood >= m_plan.recoverTo) m_retreating = false;
    // Recovery goes before graves and rooms. If no zone can be reached the result is empty and the
    // ghost stands still.
    if (m_retreating) return NearestRecovery(from);
    if (std::optional<engine::Vector2> grave = NearbyGrave(from)) return grave;
    RoomController* room = TargetRoom(from);
    if (!room) return std::nullopt;
    // Once the door is gone the way leads on to the bed.
    return Flat(DoorStands(*room) ? room->GetRoomInfo().doorFront : room->GetRoomInfo().bedFront);
}

std::optional<engine::Vector2> GhostAutoPlayer::NearestRecovery(engine::Vector2 from) const {
    std::optional<engine::Vector2> nearest;
    float shortest = std::numeric_limits<float>::infinity();
    for (const GhostRecover* zone : scene().FindObjectsOfType<GhostRecover>()) {
        const engine::Vector2 at = Flat(zone->transform().position());
        if (const std::optional<float> length = WalkLength(from, at); length && *length < shortest) {
            shortest = *length;
            nearest = at;
        }
    }
    return nearest;
}

std::optional<engine::Vector2> GhostAutoPlayer::NearbyGrave(engine::Vector2 from) const {
    const GhostPropController* props = GhostPropController::InstanceNotAutoCreate();
    if (!props) return std::nullopt;
    std::optional<engine::Vector2> nearest;
    // Starts at the plan's limit instead of infinity, so a grave farther away never qualifies.
    // With the default of 12, a walk of exactly 12 still counts, and each find lowers the limit
    // for the graves after it.
    float shortest = static_cast<float>(m_plan.graveDetour);
    for (const GhostGraveObj* grave : props->Graves()) {
        const engine::Vector2 at = Flat(grave->transform().position());
        if (const std::optional<float> length = WalkLength(from, at); length && *length <= shortest) {
            shortest = *length;
            nearest = at;
        }
    }
    return nearest;
}

// It keeps its room while a survivor lives there, else takes the nearest such room.
RoomController* GhostAutoPlayer::TargetRoom(engine::Vector2 from) {
    if (RoomController* kept = m_room.Get(); kept && HasLivingSurvivor(*kept)) return kept;
    // Cleared before the search, so that finding no reachable room returns null and not the old
    // room. During the loop it holds the nearest room so far.
    m_room = nullptr;
    const GameMain* match = GameMain::InstanceNotAutoCreate();
    if (!match) return nullptr;
    float shortest = std::numeric_limits<float>::infinity();
    for (RoomController* room : match->GetAllRoomController()) {
        if (!HasLivingSurvivor(*room)) continue;
        const std::optional<float> length = WalkLength(from, Flat(room->GetRoomInfo().doorFront));
        if (length && *length < shortest) {
            shortest = *length;
            m_room = room;
        }
    }
    return m_room.Get();
}

std::optional<float> GhostAutoPlayer::WalkLength(engine::Vector2 from, engine::Vector2 to) const {
    engine::NavPath path;
    if (!engine::NavigationService::Of(engine()).CalculatePath(from, to, path) ||
        path.Status() != engine::NavPathStatus::Complete)
        return std::nullopt;
    return path.Length();
}

}  // namespace hushvale
