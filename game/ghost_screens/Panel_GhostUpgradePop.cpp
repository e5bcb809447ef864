/*
 * Registers the popup under its own type name and leaves the fields to the shared RegisterFields.
 */
#include "game/ghost_screens/Panel_GhostUpgradePop.h"

#include "engine/resources/ComponentRegistry.h"

namespace hushvale {

void Panel_GhostUpgradePop::Register(engine::ComponentRegistry& registry) {
    RegisterFields(registry.Register<Panel_GhostUpgradePop>("Panel_GhostUpgradePop"));
}

}  // namespace hushvale
