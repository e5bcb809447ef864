#include "game/world/FreeRoomMarker.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTiming.h"
#include "game/match/GameMain.h"
#include "game/survivors/BaseCharactor.h"
#include "game/world/RoomController.h"
#include "game/world/WorldSprites.h"

namespace hushvale {
namespace {

constexpr std::string_view kBadgeSprite = "free_room";
constexpr int kBadgeOrder = static_cast<int>(TileLayer::UI);
constexpr float kBob = 0.12f;  // units
constexpr float kBobSeconds = 0.6f;

}  // namespace

void FreeRoomMarker::Init(RoomController& room) {
    m_room = &room;
    engine::GameObject& badge = scene().CreateGameObject("FreeRoomBadge", &transform());
    badge.transform().SetLocalPosition({0.0f, kLift, 0.0f});
    auto* sprite = badge.AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(WorldSprites::Get(kBadgeSprite, AtlasType::UI));
    sprite->SetSortingOrder(kBadgeOrder);
    sprite->SetEnabled(false);
    m_badge = sprite;
}

bool FreeRoomMarker::ShouldShow() const {
    const RoomController* room = m_room.Get();
    const GameMain* match = GameMain::InstanceNotAutoCreate();
    const BaseCharactor* player = match ? match->MineManCharactor() : nullptr;
    // Only a player who walks needs a room; the ghost-mode player's student stays hidden.
    if (!room || !player || !match->IsRunningGame() || match->IsGhostMode()) return false;
    // The player's own state first: a room's occupant is a cross-cast, and this runs every frame.
    return !player->IsAttachRoom() && !player->IsDeath() && !room->IsDeath && !room->isHasAttahCharactor();
}

// Asked every frame: rooms fill, die and the player lies down in any order.
void FreeRoomMarker::Update() {
    engine::SpriteRenderer* badge = m_badge.Get();
    if (!badge) return;
    const bool shown = ShouldShow();
    if (shown == badge->enabled()) return;
    badge->SetEnabled(shown);
    m_bob.Kill();
    engine::Transform& place = badge->transform();
    place.SetLocalPosition({0.0f, kLift, 0.0f});
    if (!shown) return;
    // It bobs towards the door, and stays in full sight (a blink would hide it half the time).
    m_bob = engine::Tween::LocalMove(place, {0.0f, kLift - kBob, 0.0f}, kBobSeconds);
    m_bob.SetLoops(engine::TweenTiming::kEndless, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutSine);
}

bool FreeRoomMarker::IsShown() const {
    const engine::SpriteRenderer* badge = m_badge.Get();
    return badge && badge->enabled();
}

}  // namespace hushvale
