/*
 * Draws a ghost's head from its match record and passes ghost death ids to OnDeathOf, with the
 * drawing itself left to the inherited Show.
 */
#include "game/hud/GhostHeadItem.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/data/CharactorConfig.h"
#include "game/data/ConfigController.h"
#include "game/match/GameResponse.h"

namespace hushvale {

void GhostHeadItem::Register(engine::ComponentRegistry& registry) {
    RegisterFields(registry.Register<GhostHeadItem>("GhostHeadItem"));
}

void GhostHeadItem::Awake() {
    GameResponse::OnGhostDeath.Subscribe(*this, [this](int id) { OnDeathOf(id); });
}

void GhostHeadItem::SetItem(const MatchInfo& info, bool mine) {
    isMine = mine;
    const ConfigController* config = ConfigController::Instance();
    // Without a config or a look for this id, Show gets a null sprite pointer.
    const GhostCharactorConfig* look = config ? config->GetGhostCharactor(info.Charactor_ConfigID) : nullptr;
    Show(info, mine, look ? &look->headSprite : nullptr);
}

}  // namespace hushvale
