/*
 * Reuses a fixed list of bullets. Awake switches them off, Init gives them their sprite and start
 * point and remembers the room, and Attack launches the first free one. A bullet counts as free
 * while its own object is inactive, so BulletObj::Recycle is what returns it to the pool. Init has
 * to run before Attack, which relies on the stored origin and room.
 */
#include "game/defence/BulletController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/data/PropConfig.h"
#include "game/defence/BulletObj.h"
#include "game/world/RoomController.h"
#include "game/world/RoomPropsObj.h"

namespace hushvale {

void BulletController::Register(engine::ComponentRegistry& registry) {
    registry.Register<BulletController>("BulletController")
        .Field("listBullets", &BulletController::listBullets)
        .Field("bulletOrder", &BulletController::bulletOrder);
}

BulletController* BulletController::CreateFor(RoomPropsObj& owner, RoomController& room,
                                              std::string_view templatePath) {
    const SingleProp* record = owner.CurrentSingleProp();
    const std::string sprite = record ? record->bullet.name : std::string();
    // The error is only logged: the pool is still requested, with an empty sprite name.
    if (sprite.empty())
        engine::Log::Error(owner.PropName() + ": no bullet sprite for level " +
                           std::to_string(owner.Level()));
    return room.CreateBulletObj(templatePath, sprite, owner.TitlePos(), static_cast<int>(TileLayer::UI));
}

void BulletController::Awake() {
    for (const auto& bullet : listBullets) {
        if (bullet) bullet->gameObject().SetActive(false);
    }
}

void BulletController::Init(RoomController& room, engine::SpritePtr sprite, engine::Vector3 origin,
                            int /*layer*/) {
    for (const auto& handle : listBullets) {
        BulletObj* bullet = handle.Get();
        if (!bullet) continue;
        bullet->UpdateSprite(sprite, bulletOrder);
        // Zero scale keeps a waiting bullet invisible at the origin; PrepareAt restores full size.
        bullet->transform().SetLocalScale(engine::Vector3::Zero());
        bullet->transform().SetPosition(origin);
    }
    roomCtr = &room;
    originPos = origin;
}

BulletObj* BulletController::GetFreeBulletObj() {
    for (const auto& handle : listBullets) {
        BulletObj* bullet = handle.Get();
        // A bullet that has just hit is hidden but still active, so it is passed over until its
        // countdown recycles it.
        if (!bullet || bullet->ActiveSelf()) continue;
        bullet->PrepareAt(originPos);
        return bullet;
    }
    return nullptr;
}

void BulletController::Attack(RoomPropsObj& sender, engine::GameObject& target, int attack) {
    // Bullets that are children of this object can only run while it is active too.
    gameObject().SetActive(true);
    BulletObj* bullet = GetFreeBulletObj();
    if (!bullet) {
        engine::Log::Error("没有充足的子弹了");
        return;
    }
    bullet->gameObject().SetActive(true);
    bullet->Attack(roomCtr.Get(), &sender, target, attack);
}

void BulletController::UpdateBulletInfo(engine::SpritePtr sprite) {
    for (const auto& handle : listBullets) {
        if (BulletObj* bullet = handle.Get()) bullet->UpdateSprite(sprite, bullet->SortingOrder());
    }
}

}  // namespace hushvale
