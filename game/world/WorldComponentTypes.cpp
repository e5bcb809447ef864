/*
 * Fills a component registry with the types that templates refer to by name. The shared path runs
 * once per process and puts the engine's components and the atlas resolver in place before the
 * game's own types. The plain path fills whichever registry it is given with the game types alone,
 * mostly by calling each type's own registration.
 */
#include "game/world/WorldComponentTypes.h"

#include <mutex>

#include "engine/resources/ComponentRegistry.h"
#include "framework/templates/AtlasSpriteResolver.h"
#include "framework/templates/EngineComponentTypes.h"
#include "game/defence/DefenceComponentTypes.h"
#include "game/economy/ATMPropObj.h"
#include "game/economy/BedPropObj.h"
#include "game/ghosts/GhostComponentTypes.h"
#include "game/presentation/AttackEffController.h"
#include "game/presentation/BloodController.h"
#include "game/presentation/CameraController.h"
#include "game/presentation/FlyObjController.h"
#include "game/presentation/FlyObjUI.h"
#include "game/presentation/JoyController.h"
#include "game/presentation/ViewCheckController.h"
#include "game/survivors/BaseCharactor.h"
#include "game/survivors/PetCharactor.h"
#include "game/world/BGColliderCheck.h"
#include "game/world/DoorPropObj.h"
#include "game/world/DoorWayObj.h"
#include "game/world/RoomInnerObj.h"
#include "game/world/RoomPropsObj.h"
#include "game/world/SpriteClickHelper.h"

namespace hushvale {

void WorldComponentTypes::RegisterShared() {
    static std::once_flag registered;
    // Threads that arrive during the first run wait here until it ends, so a caller that returns
    // finds the registry filled. Should the body throw, the flag stays unset and the next call
    // tries again.
    std::call_once(registered, [] {
        framework::EngineComponentTypes::RegisterShared();
        framework::AtlasSpriteResolver::Install();
        Register(engine::ComponentRegistry::Shared());
    });
}

// Nothing here remembers earlier calls, so the once-only rule holds just for callers that go
// through RegisterShared.
void WorldComponentTypes::Register(engine::ComponentRegistry& registry) {
    RoomPropsObj::Register(registry);
    DoorPropObj::Register(registry);
    DoorWayObj::Register(registry);
    RoomInnerObj::Register(registry);
    registry.Register<SpriteClickHelper>("SpriteClickHelper");
    registry.Register<BGColliderCheck>("BGColliderCheck");
    CameraController::Register(registry);
    ViewCheckController::Register(registry);
    JoyController::Register(registry);
    BloodController::Register(registry);
    FlyObjController::Register(registry);
    FlyObjUI::Register(registry);
    AttackEffController::Register(registry);
    BaseCharactor::Register(registry);
    PetCharactor::Register(registry);
    BedPropObj::Register(registry);
    ATMPropObj::Register(registry);
    DefenceComponentTypes::Register(registry);
    GhostComponentTypes::Register(registry);
}

}  // namespace hushvale
