#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class ComponentRegistry;
}

namespace hushvale {

class FlyWeaponPropObj;

// The broom's firing range, on a child of the broom: reports every ghost that enters it.
class FlyWeaponAttackCheck final : public engine::Component {
public:
    static void Register(engine::ComponentRegistry& registry);

    // Also moves its object to the range layer, which sees ghosts only.
    void Init(FlyWeaponPropObj& broom);

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Handle<FlyWeaponPropObj> mFlyWeapon;
};

}  // namespace hushvale
