/*
 * Exposes the link from a hit marker to its ghost as a template field and lets code read or
 * replace it; the link is a handle.
 */
#include "game/ghosts/GhostSelfTarget.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/ghosts/BaseGhostController.h"

namespace hushvale {

void GhostSelfTarget::Register(engine::ComponentRegistry& registry) {
    registry.Register<GhostSelfTarget>("GhostSelfTarget").Field("attachGhost", &GhostSelfTarget::attachGhost);
}

BaseGhostController* GhostSelfTarget::AttachGhost() const {
    return attachGhost.Get();
}

void GhostSelfTarget::SetAttachGhost(BaseGhostController* ghost) {
    attachGhost = ghost;
}

}  // namespace hushvale
