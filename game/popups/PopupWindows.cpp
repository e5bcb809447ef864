/*
 * Forwards the registry to Panel_Setting, the one popup registered from here.
 */
#include "game/popups/PopupWindows.h"

#include "game/popups/Panel_Setting.h"

namespace hushvale {

void PopupWindows::Register(engine::ComponentRegistry& registry) {
    Panel_Setting::Register(registry);
}

}  // namespace hushvale
