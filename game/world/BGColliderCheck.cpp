#include "game/world/BGColliderCheck.h"

#include "engine/core/GameObject.h"
#include "game/match/GameResponse.h"
#include "game/world/SpriteClickHelper.h"

namespace hushvale {

// Once only: a second registration would raise OnClickBG twice per tap.
void BGColliderCheck::OnInit() {
    SpriteClickHelper::Get(&gameObject())->onPointerClick.Subscribe(*this, [this](engine::PointerEventData&) {
        OnClick();
    });
}

void BGColliderCheck::Show() {
    gameObject().SetActive(true);
}

void BGColliderCheck::OnClick() {
    GameResponse::OnClickBG.Raise();
    gameObject().SetActive(false);
}

}  // namespace hushvale
