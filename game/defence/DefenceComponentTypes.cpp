/*
 * Passes one registry to the Register method of each weapon, bullet and support prop, so a single
 * call makes them available to templates. Each class supplies its own name and fields, and this
 * list only decides which classes take part. A new component of this kind needs its own line here.
 */
#include "game/defence/DefenceComponentTypes.h"

#include "game/defence/BulletController.h"
#include "game/defence/BulletObj.h"
#include "game/defence/DaoCiPropObj.h"
#include "game/defence/DianCiSpeedPropObj.h"
#include "game/defence/DuanTouBulletObj.h"
#include "game/defence/DuanTouProObj.h"
#include "game/defence/EnergyHoodPropObj.h"
#include "game/defence/FlyWeaponAttackCheck.h"
#include "game/defence/FlyWeaponPropObj.h"
#include "game/defence/FuZhouBulletObj.h"
#include "game/defence/FuZhouPropObj.h"
#include "game/defence/HitPuff.h"
#include "game/defence/IceBoxPropObj.h"
#include "game/defence/LiziSpeedPropObj.h"
#include "game/defence/RepairPropObj.h"
#include "game/defence/TrapBulletObj.h"
#include "game/defence/TrapPropObj.h"
#include "game/defence/WatchTowerPropObj.h"

namespace hushvale {

void DefenceComponentTypes::Register(engine::ComponentRegistry& registry) {
    FlyWeaponPropObj::Register(registry);
    FlyWeaponAttackCheck::Register(registry);
    // The pool and its bullets are registered separately: a template fills the pool's bullet list
    // through one and each bullet's speed and handles through the other.
    BulletController::Register(registry);
    BulletObj::Register(registry);
    DuanTouBulletObj::Register(registry);
    FuZhouBulletObj::Register(registry);
    TrapBulletObj::Register(registry);
    HitPuff::Register(registry);
    DuanTouProObj::Register(registry);
    FuZhouPropObj::Register(registry);
    TrapPropObj::Register(registry);
    EnergyHoodPropObj::Register(registry);
    RepairPropObj::Register(registry);
    WatchTowerPropObj::Register(registry);
    LiziSpeedPropObj::Register(registry);
    // Registered by name alone, since its bonus is fixed in the constructor.
    DianCiSpeedPropObj::Register(registry);
    IceBoxPropObj::Register(registry);
    DaoCiPropObj::Register(registry);
}

}  // namespace hushvale
