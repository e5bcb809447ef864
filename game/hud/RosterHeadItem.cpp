/*
 * Fills a roster head from match data and tracks whether it currently stands for a character. Show
 * sets that flag and Clear drops it, and a death is matched by id only while it is set.
 */
#include "game/hud/RosterHeadItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/SpriteRef.h"
#include "game/world/WorldSprites.h"

namespace hushvale {

void RosterHeadItem::Show(const MatchInfo& info, bool isMine, const SpriteRef* headSprite) {
    matchInfo = info;
    m_hasInfo = true;
    // Without a sprite the head keeps the picture it had.
    if (engine::Image* picture = head.Get(); picture && headSprite) {
        picture->SetSprite(WorldSprites::Get(headSprite->name, AtlasType::UI));
        picture->SetNativeSize();
    }
    if (engine::Text* name = nameText.Get()) {
        name->SetText(info.NickName);
        name->gameObject().SetActive(isMine);
    }
    // A head may be filled again after a death, so the old mark is taken off here.
    if (engine::GameObject* mark = deathTag.Get()) mark->SetActive(false);
}

void RosterHeadItem::Clear() {
    matchInfo.Clear();
    m_hasInfo = false;
}

void RosterHeadItem::OnDeathOf(int charactorId) {
    if (!Holds(charactorId)) return;
    if (engine::GameObject* mark = deathTag.Get()) mark->SetActive(true);
}

bool RosterHeadItem::IsDeathShown() const {
    const engine::GameObject* mark = deathTag.Get();
    return mark && mark->activeSelf();
}

}  // namespace hushvale
