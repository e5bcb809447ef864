/*
 * Registers the shield confirmation under its own name, with the field bindings inherited from its
 * base classes.
 */
#include "game/hud/Panel_AngelShieldPop.h"

#include "engine/resources/ComponentRegistry.h"

namespace hushvale {

void Panel_AngelShieldPop::Register(engine::ComponentRegistry& registry) {
    RegisterFields(registry.Register<Panel_AngelShieldPop>("Panel_AngelShieldPop"));
}

}  // namespace hushvale
