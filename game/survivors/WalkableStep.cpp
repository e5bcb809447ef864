#include "game/survivors/WalkableStep.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/nav/NavigationService.h"

namespace hushvale {
namespace {

// Shorter than a wall is thick, so no step jumps over one however long the frame.
constexpr float kLongestPiece = 0.5f;  // units
constexpr float kCell = 1.0f;  // units: a cell of the walkable grid
// The finer grain of the sideways search for an opening.
constexpr float kSlackGrain = 0.05f;  // units
// A step leaning to one side by more than this share of its length looks for an opening on
// that side only: a walker sliding along a wall is not pulled back into the door it passed.
constexpr float kLeaning = 0.25f;

struct Walker {
    const engine::NavigationService& nav;
    float footRadius;
    const WalkableStep::OpenDoorSource& openDoorSource;
    mutable std::optional<std::vector<WalkableStep::OpenDoor>> openDoors;

    const std::vector<WalkableStep::OpenDoor>& OpenDoors() const {
        if (!openDoors) openDoors = openDoorSource ? openDoorSource() : std::vector<WalkableStep::OpenDoor>{};
        return *openDoors;
    }

    bool Fits(engine::Vector3 at) const { return WalkableStep::Fits(nav, at, footRadius); }
    bool Touches(engine::Vector3 at, const WalkableStep::OpenDoor& door) const {
        const float reach = footRadius + WalkableStep::kDoorReach;
        return at.x + reach > door.cell.x && at.x - reach < door.cell.x + kCell && at.y + reach > door.cell.y &&
               at.y - reach < door.cell.y + kCell;
    }
};

engine::Vector3 Along(engine::Vector3 from, engine::Vector3 step, bool alongX) {
    return alongX ? engine::Vector3{from.x + step.x, from.y, from.z} : engine::Vector3{from.x, from.y + step.y, from.z};
}

engine::Vector3 Aside(engine::Vector3 at, float offset, bool alongX) {
    return alongX ? engine::Vector3{at.x, at.y + offset, at.z} : engine::Vector3{at.x + offset, at.y, at.z};
}

// A push into an open door towards its room reaches the door's way; any other, a corner's width.
float SlackFor(const Walker& walker, engine::Vector3 from, engine::Vector3 step, bool alongX) {
    const engine::Vector3 pushed = Along(from, step, alongX);
    const float push = alongX ? step.x : step.y;
    const bool intoOpenDoor = std::ranges::any_of(walker.OpenDoors(), [&](const WalkableStep::OpenDoor& door) {
        return push * (alongX ? door.inward.x : door.inward.y) > 0.0f && walker.Touches(pushed, door);
    });
    // From the far edge of the door's reach to where the foot fits in the way beside it.
    const float doorSlack = WalkableStep::kDoorSlack + WalkableStep::kDoorReach + 2.0f * walker.footRadius;
    return intoOpenDoor ? doorSlack : WalkableStep::kCornerSlack;
}

// How far to one side (+1 or -1) the walker must slide before the push along one axis goes
// on, sliding there without meeting a wall; none beyond the slack.
std::optional<float> OpeningOn(const Walker& walker, engine::Vector3 from, engine::Vector3 step, bool alongX,
                               float side, float slack) {
    for (float distance = kSlackGrain; distance <= slack + 1e-4f; distance += kSlackGrain) {
        const engine::Vector3 beside = Aside(from, side * distance, alongX);
        if (!walker.Fits(beside)) return std::nullopt;
        if (walker.Fits(Along(beside, step, alongX))) return side * distance;
    }
    return std::nullopt;
}

// The nearer opening aside; a leaning step looks on its own side only.
std::optional<float> OpeningOffset(const Walker& walker, engine::Vector3 from, engine::Vector3 step, bool alongX) {
    const float lean = alongX ? step.y : step.x;
    const float ownSide = lean < 0.0f ? -1.0f : 1.0f;
    const float slack = SlackFor(walker, from, step, alongX);
    const std::optional<float> own = OpeningOn(walker, from, step, alongX, ownSide, slack);
    if (std::abs(lean) > kLeaning * step.xy().Length()) return own;
    const std::optional<float> other = OpeningOn(walker, from, step, alongX, -ownSide, slack);
    if (!own) return other;
    if (!other) return own;
    return std::abs(*other) < std::abs(*own) ? other : own;
}

// Pushing into a wall with an opening just aside: a sideways step towards the opening, no
// longer than the step itself, so the pace never exceeds the walker's.
bool SlipTowardsOpening(const Walker& walker, engine::Vector3 from, engine::Vector3 step, engine::Vector3& at) {
    const bool xFirst = std::abs(step.x) >= std::abs(step.y);
    for (const bool alongX : {xFirst, !xFirst}) {
        if ((alongX ? step.x : step.y) == 0.0f || walker.Fits(Along(from, step, alongX))) continue;
        const std::optional<float> offset = OpeningOffset(walker, from, step, alongX);
        if (!offset) continue;
        const float slip = std::copysign(std::min(std::abs(*offset), step.xy().Length()), *offset);
        const engine::Vector3 slipped = Aside(from, slip, alongX);
        if (!walker.Fits(slipped)) continue;
        at = slipped;
        return true;
    }
    return false;
}

engine::Vector3 ClampPiece(const Walker& walker, engine::Vector3 from, engine::Vector3 to) {
    if (walker.Fits(to)) return to;
    const engine::Vector3 step = to - from;
    engine::Vector3 slipped;
    if (SlipTowardsOpening(walker, from, step, slipped)) return slipped;
    const engine::Vector3 alongX = Along(from, step, true);
    if (walker.Fits(alongX)) return alongX;
    const engine::Vector3 alongY = Along(from, step, false);
    if (walker.Fits(alongY)) return alongY;
    return from;
}

}  // namespace

bool WalkableStep::Fits(const engine::NavigationService& nav, engine::Vector3 at, float footRadius) {
    const std::array<engine::Vector2, 4> corners{{
        {at.x - footRadius, at.y - footRadius},
        {at.x + footRadius, at.y - footRadius},
        {at.x - footRadius, at.y + footRadius},
        {at.x + footRadius, at.y + footRadius},
    }};
    for (const engine::Vector2 corner : corners) {
        if (!nav.IsWalkable(corner)) return false;
    }
    return true;
}

engine::Vector3 WalkableStep::Clamp(const engine::NavigationService& nav, engine::Vector3 from,
                                    engine::Vector3 to, float footRadius, const OpenDoorSource& openDoors) {
    const Walker walker{nav, footRadius, openDoors, std::nullopt};
    if (!nav.HasGrid() || !walker.Fits(from)) return to;
    const engine::Vector3 step = to - from;
    const int pieces = std::max(1, static_cast<int>(std::ceil(step.xy().Length() / kLongestPiece)));
    engine::Vector3 at = from;
    const engine::Vector3 piece = step / static_cast<float>(pieces);
    for (int i = 0; i < pieces; ++i) at = ClampPiece(walker, at, at + piece);
    return at;
}

}  // namespace hushvale
