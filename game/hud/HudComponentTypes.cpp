/*
 * Gathers the registration of the HUD's component types into one call, which Panel_Game::Register
 * makes after registering the panel itself.
 */
#include "game/hud/HudComponentTypes.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/hud/BuildItemUI.h"
#include "game/hud/BuildPanel.h"
#include "game/hud/BuildSpecialItemUI.h"
#include "game/hud/DestroyItemUI.h"
#include "game/hud/GhostHeadItem.h"
#include "game/hud/ImgStateCtr.h"
#include "game/hud/SmallHeadItem.h"
#include "game/hud/TutorialTaskLine.h"
#include "game/hud/UpLevelItemUI.h"
#include "game/hud/UpLevelItemUI_WatchAD.h"
#include "game/hud/UpLevelPanel.h"

namespace hushvale {

// A new HUD component type needs its own line here, otherwise registering the panel leaves it out.
// Each type describes its own fields in its Register, so this list holds no field names.
void HudComponentTypes::Register(engine::ComponentRegistry& registry) {
    ImgStateCtr::Register(registry);
    UpLevelItemUI::Register(registry);
    UpLevelItemUI_WatchAD::Register(registry);
    BuildItemUI::Register(registry);
    BuildSpecialItemUI::Register(registry);
    DestroyItemUI::Register(registry);
    BuildPanel::Register(registry);
    UpLevelPanel::Register(registry);
    SmallHeadItem::Register(registry);
    TutorialTaskLine::Register(registry);
    GhostHeadItem::Register(registry);
}

}  // namespace hushvale
