#include "game/world/FreeRoomMarker.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match/GameMain.h"
#include "game/survivors/BaseCharactor.h"
#include "game/world/RoomController.h"
#include "game/world/WorldSprites.h"

namespace hushvale {
namespace {

constexpr std::string_view kBadgeSprite = "free_room";
constexpr int kBadgeOrder = static_cast<int>(TileLayer::UI);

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
    if (!room || !player || !match->IsRunningGame()) return false;
    return !room->IsDeath && !room->isHasAttahCharactor() && !player->IsAttachRoom() && !player->IsDeath();
}

// Asked every frame: rooms fill, die and the player lies down in any order.
void FreeRoomMarker::Update() {
    engine::SpriteRenderer* badge = m_badge.Get();
    if (!badge) return;
    const bool shown = ShouldShow();
    if (shown == badge->enabled()) return;
    badge->SetEnabled(shown);
    m_blink.Kill();
    engine::Color opaque = badge->color();
    opaque.a = 1.0f;
    badge->SetColor(opaque);
    if (shown) m_blink = WorldSprites::Blink(*badge);
}

bool FreeRoomMarker::IsShown() const {
    const engine::SpriteRenderer* badge = m_badge.Get();
    return badge && badge->enabled();
}

}  // namespace hushvale
