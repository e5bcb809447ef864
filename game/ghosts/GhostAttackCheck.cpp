/*
 * Turns trigger contacts into a list of targets and hands the whole list to the ghost component
 * found among the parents. Entering and leaving both edit the list and then go through Tell, which
 * drops the handles of destroyed targets first. Disabling empties the list without telling the
 * ghost.
 */
#include "game/ghosts/GhostAttackCheck.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/ghosts/IGhostAttackCheck.h"
#include "game/ghosts/IGhostTarget.h"

namespace hushvale {
namespace {

// The contact is looked up by interface, but handles hold components, hence the cross-cast; null
// means the collider is no target.
engine::Component* TargetOf(const engine::Collider2D& other) {
    auto* target = other.gameObject().GetComponent<IGhostTarget>();
    return target ? dynamic_cast<engine::Component*>(target) : nullptr;
}

}  // namespace

void GhostAttackCheck::Register(engine::ComponentRegistry& registry) {
    registry.Register<GhostAttackCheck>("GhostAttackCheck");
}

std::vector<IGhostTarget*> GhostAttackCheck::Targets() const {
    std::vector<IGhostTarget*> targets;
    for (const engine::Handle<engine::Component>& handle : mGhostTargetList)
        if (auto* target = dynamic_cast<IGhostTarget*>(handle.Get())) targets.push_back(target);
    return targets;
}

void GhostAttackCheck::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Component* target = TargetOf(other);
    if (!target) return;
    const engine::Handle<engine::Component> handle(target);
    // A target already listed keeps its place, and the ghost is not told again.
    if (std::find(mGhostTargetList.begin(), mGhostTargetList.end(), handle) != mGhostTargetList.end()) return;
    mGhostTargetList.push_back(handle);
    Tell();
}

void GhostAttackCheck::OnTriggerExit2D(engine::Collider2D& other) {
    engine::Component* target = TargetOf(other);
    // An exit that removes nothing, such as one arriving after OnDisable cleared the list, stays
    // silent.
    if (!target || std::erase(mGhostTargetList, engine::Handle<engine::Component>(target)) == 0) return;
    Tell();
}

// Hidden with its ghost: the contacts end, and so does the list.
void GhostAttackCheck::OnDisable() {
    mGhostTargetList.clear();
}

void GhostAttackCheck::Tell() {
    std::erase_if(mGhostTargetList, [](const engine::Handle<engine::Component>& handle) { return !handle; });
    if (auto* ghost = gameObject().GetComponentInParent<IGhostAttackCheck>()) ghost->OnUpdateGhostTarget(Targets());
}

}  // namespace hushvale
