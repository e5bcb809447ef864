#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"
#include "game/world/RoomPropsObj.h"

namespace engine {
class SpriteRenderer;
}

namespace hushvale {

// A build place of a room: empty, or holding one prop. It blinks while the player picks
// a place, shows an up arrow when its prop can be raised, and turns taps into build or
// upgrade requests (GameResponse) for the match screen.
class UpLevelPlaceObj final : public RoomPropsObj {
public:
    void Init(RoomController& room, engine::Vector3 cell) override;
    // Hides the up arrow.
    void Stop() override;
    void ShowBlink();
    void ShowUpLevelTip(bool open);
    bool IsUpLevelTipShown() const;

    // True when no prop stands here; a destroyed prop reads as none.
    bool CheckEmpty() const { return !targetProp; }
    RoomPropsObj* TargetProp() const { return targetProp.Get(); }
    void SetTargetProp(RoomPropsObj* prop) { targetProp = prop; }

protected:
    void OnCreated() override;
    void LateUpdate() override;

private:
    void OnClickMyProp();
    void OnClickMyPropMove() { isClickMove = true; }

    engine::Handle<RoomPropsObj> targetProp;
    engine::SpritePtr m_markerSprite;
    engine::Handle<engine::SpriteRenderer> upLevelSp;
    bool isClickMove = false;
    engine::TweenHandle m_blink;
    engine::TweenHandle m_arrowBob;
};

}  // namespace hushvale
