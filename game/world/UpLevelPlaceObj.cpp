#include "game/world/UpLevelPlaceObj.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTiming.h"
#include "game/match/GameResponse.h"
#include "game/world/RoomController.h"
#include "game/world/SpriteClickHelper.h"
#include "game/world/WorldSprites.h"

namespace hushvale {
namespace {

constexpr std::string_view kArrowName = "提示升级";
constexpr std::string_view kArrowSprite = "向上箭头";
constexpr engine::Vector3 kArrowRestPosition{0.0f, -0.1f, 0.0f};
constexpr float kArrowBobHeight = 0.2f;  // units, local y
constexpr float kArrowBobSeconds = 0.6f;
constexpr int kPlaceOrder = static_cast<int>(TileLayer::PropHigh);
constexpr int kArrowOrder = static_cast<int>(TileLayer::Top);

}  // namespace

void UpLevelPlaceObj::OnCreated() {
    RoomPropsObj::OnCreated();
    m_propType = PropType::UpLevelPlace;
    SpriteClickHelper* clicks = SpriteClickHelper::Get(&gameObject());
    clicks->onPointerClick.Subscribe(*this, [this](engine::PointerEventData&) { OnClickMyProp(); });
    clicks->onBeginDrag.Subscribe(*this, [this](engine::PointerEventData&) { OnClickMyPropMove(); });
    // The event system sends no click after a drag, so a drag's mark must not outlive its press.
    clicks->onPointerDown.Subscribe(*this, [this](engine::PointerEventData&) { isClickMove = false; });

    engine::GameObject& arrow = scene().CreateGameObject(std::string(kArrowName), &transform());
    arrow.transform().SetLocalPosition(kArrowRestPosition);
    auto* sprite = arrow.AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(WorldSprites::Get(kArrowSprite, AtlasType::UI));
    sprite->SetSortingOrder(kArrowOrder);
    upLevelSp = sprite;
    arrow.SetActive(false);
}

void UpLevelPlaceObj::Init(RoomController& room, engine::Vector3 cell) {
    RoomPropsObj::Init(room, cell);
    if (engine::SpriteRenderer* sprite = defaultSpriteRender.Get()) sprite->SetSortingOrder(kPlaceOrder);
}

// The marker invites a build; over a prop it would hide the prop. The renderer stays, with no
// picture, so the place still takes taps. A prop that died leaves the place empty without
// telling it, so the place looks every frame.
void UpLevelPlaceObj::LateUpdate() {
    engine::SpriteRenderer* marker = defaultSpriteRender.Get();
    if (!marker) return;
    if (!m_markerSprite) m_markerSprite = marker->sprite();
    const engine::SpritePtr& shown = CheckEmpty() ? m_markerSprite : nullptr;
    if (marker->sprite() != shown) marker->SetSprite(shown);
}

void UpLevelPlaceObj::Stop() {
    ShowUpLevelTip(false);
}

void UpLevelPlaceObj::ShowBlink() {
    engine::SpriteRenderer* sprite = defaultSpriteRender.Get();
    if (!sprite) return;
    m_blink.Kill();
    m_blink = WorldSprites::Blink(*sprite);
}

void UpLevelPlaceObj::OnClickMyProp() {
    if (isClickMove) {
        isClickMove = false;
        return;
    }
    RoomController* room = m_roomCtr.Get();
    if (RoomPropsObj* prop = targetProp.Get()) {
        GameResponse::OnUpGradePropOnUpLevelPlace.Raise(room, this);
        prop->OnClickAnime();
    } else {
        GameResponse::OnBuildPropOnUpLevelPlace.Raise(room, this);
    }
    if (room) room->ShowHighLight(true, transform().position());
}

void UpLevelPlaceObj::ShowUpLevelTip(bool open) {
    engine::SpriteRenderer* arrow = upLevelSp.Get();
    if (!arrow) return;
    engine::GameObject& arrowObject = arrow->gameObject();
    // A prop that died is destroyed at once, so it reads as none here.
    const RoomPropsObj* prop = targetProp.Get();
    if (!prop || prop->IsDeath()) {
        arrowObject.SetActive(false);
        return;
    }
    if (arrowObject.activeSelf() == open) return;
    m_arrowBob.Kill();
    arrowObject.SetActive(open);
    arrowObject.transform().SetLocalPosition(engine::Vector3::Zero());
    if (!open) return;
    m_arrowBob = engine::Tween::LocalMoveY(arrowObject.transform(), kArrowBobHeight, kArrowBobSeconds)
                     .SetLoops(engine::TweenTiming::kEndless, engine::LoopType::Yoyo)
                     .SetEase(engine::Ease::Linear);
}

bool UpLevelPlaceObj::IsUpLevelTipShown() const {
    const engine::SpriteRenderer* arrow = upLevelSp.Get();
    return arrow && arrow->gameObject().activeSelf();
}

}  // namespace hushvale
