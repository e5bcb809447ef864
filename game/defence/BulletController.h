#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/render/Sprite.h"
#include "game/match/GameEnums.h"

namespace engine {
class ComponentRegistry;
}

namespace hushvale {

class BulletObj;
class RoomController;
class RoomPropsObj;

// A weapon's small pool of bullets, the children its template lists. It never grows: a
// shot while every bullet flies is lost.
class BulletController final : public engine::Component {
public:
    static constexpr int kDefaultBulletOrder = static_cast<int>(TileLayer::Top);

    static void Register(engine::ComponentRegistry& registry);
    // The pool of `owner`'s current level from the template at `templatePath`, at the
    // owner's cell; null, with an error line, when the template or its pool is missing.
    static BulletController* CreateFor(RoomPropsObj& owner, RoomController& room,
                                       std::string_view templatePath);

    // `layer` is kept for callers; bullets draw at the template's order.
    void Init(RoomController& room, engine::SpritePtr sprite, engine::Vector3 origin, int layer);
    // Fires one bullet from `sender` at `target`.
    void Attack(RoomPropsObj& sender, engine::GameObject& target, int attack);
    // Every bullet shows the new sprite at its current order.
    void UpdateBulletInfo(engine::SpritePtr sprite);
    // The first bullet in list order that is not out; null when all fly.
    BulletObj* GetFreeBulletObj();

    const std::vector<engine::Handle<BulletObj>>& Bullets() const { return listBullets; }
    engine::Vector3 OriginPos() const { return originPos; }

protected:
    void Awake() override;

private:
    std::vector<engine::Handle<BulletObj>> listBullets;
    engine::Vector3 originPos;
    engine::Handle<RoomController> roomCtr;
    int bulletOrder = kDefaultBulletOrder;
};

}  // namespace hushvale
