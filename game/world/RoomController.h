#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/routines/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"  // the handle needs it complete
#include "game/match/GameEnums.h"
#include "game/survivors/WalkableStep.h"
#include "game/world/RoomInfo.h"

namespace engine {
class GameObject;
class Scene;
class TileMapLayer;
struct TileCell;
}  // namespace engine

namespace hushvale {

class AIBuildController;
class BuildController;
class BulletController;
class DoorFrontObj;
class FlyObjController;
class DoorWayObj;
class IRoomCharactor;
class RoomPropsObj;
class SpriteClickHelper;
class TilePathObj;
class UpLevelPlaceObj;

// One dormitory room. When created it builds itself from the marker tiles of the tile map
// on its object (door, door way, doorway, bed, build places, path points) and erases them;
// from then on it is the hub of everything inside: its survivor, its door, the room events
// its props listen to, and the damage records of the match.
//
// Cells are integral (x, y, z) in a Vector3; what the room makes for a cell stands at the
// cell's centre, world (x + 0.5, y + 0.5, 0), as a child of the room.
class RoomController final : public engine::Component {
public:
    static constexpr float kAutoCloseSeconds = 1.2f;
    static constexpr float kDoorMoveSeconds = 1.0f;

    // The room's number in its level; LevelInfo sets it.
    int RoomId = 0;
    // Set by a ghost that killed the room's survivor; targeting skips a dead room.
    bool IsDeath = false;
    // Additive bonuses for the room's flying weapons, raised by support props.
    float gunAttackSpeed = 0.0f;
    float gunAttackRange = 0.0f;
    // Raised whenever a prop of the room dies, the door included.
    engine::Event<> OnDoorDeath;

    // Creation, each placed at the cell's centre and parented to the room.
    engine::GameObject& CreateEmptyObj(std::string_view objName, engine::Vector3 cell);
    engine::GameObject& CreateObj(std::string_view spriteName, engine::Vector3 cell, AtlasType atlasType,
                                  int layerOrder);
    // A copy of "Props/" + name; null, with an error line, when there is no such template.
    engine::GameObject* CreateObjByTemplate(std::string_view templateName, engine::Vector3 cell,
                                            int layerOrder);
    SpriteClickHelper& CreateUI(std::string_view spriteName, engine::Vector3 cell, AtlasType atlasType,
                                int layerOrder);
    // Door, bed or a special prop from its template; does not register room-event listeners.
    RoomPropsObj* CreatePropByTemplate(PropType type, engine::Vector3 cell);
    RoomPropsObj* CreateProp(PropType type, std::string_view spriteName, engine::Vector3 cell,
                             bool isTrigger);
    void ProcessEventObjs(RoomPropsObj& prop);
    // A copy of the template at `templatePath` showing `spriteName` (UI atlas) at the cell.
    FlyObjController* CreateFlyObj(std::string_view templatePath, std::string_view spriteName, engine::Vector3 cell,
                                   int layerOrder);
    // A copy of the bullet pool template, its bullets showing `spriteName` (props atlas).
    BulletController* CreateBulletObj(std::string_view templatePath, std::string_view spriteName,
                                      engine::Vector3 cell, int layerOrder);
    // The player's own, or the one inside the computer survivor's plan; null before a survivor.
    BuildController* RoomBuildController() const;
    UpLevelPlaceObj& CreateUpLevelPlace(engine::Vector3 cell);
    TilePathObj& CreatePathObj(int id, engine::Vector3 cell);

    const RoomInfo& GetRoomInfo() const { return m_roomInfo; }
    UpLevelPlaceObj* DoorUpLevlPlace() const;
    engine::Vector3 DoorObjTilePos() const { return doorObjTilePos; }
    DoorDir DoorDirection() const { return m_DoorDir; }
    RoomPropsObj* DoorObj() const;
    DoorWayObj* MyDoorWayObj() const;
    bool IsDoorOpen() const { return isDoorOpen; }
    // Where the open door stands beside its way; none while it is shut or gone.
    std::optional<WalkableStep::OpenDoor> OpenDoorInWall() const;
    // The open doors of every room in the scene, for the walkers the player steers.
    static std::vector<WalkableStep::OpenDoor> OpenDoorsIn(const engine::Scene& scene);
    bool IsDoorMoving() const { return isDoorMoving; }
    DoorFrontObj* DoorFrontOBj() const;
    engine::Vector3 BedObjTilePos() const { return bedObjTilePos; }
    RoomPropsObj* BedProp() const;
    IRoomCharactor* AttachCharactor() const;
    bool isHasAttahCharactor() const { return AttachCharactor() != nullptr; }
    int TotalGhostHurtRecord() const { return totalGhostHurtRecord; }
    void SetTotalGhostHurtRecord(int record) { totalGhostHurtRecord = record; }
    float TotalDoorHurtRecord() const { return totalDoorHurtRecord; }
    void SetTotalDoorHurtRecord(float record) { totalDoorHurtRecord = record; }
    engine::TileMapLayer* Map() const;
    engine::GameObject* HighLightObj() const { return highLightObj.Get(); }
    // Every build place in creation (scan) order, the door's and the bed's included.
    const std::vector<engine::Handle<UpLevelPlaceObj>>& UpLevelObjs() const { return upLevelObjs; }
    // Sorted by id: door way, painted points, bed side.
    const std::vector<engine::Handle<TilePathObj>>& AttackPaths() const { return attackPaths; }
    UpLevelPlaceObj* GetUpLevelPlaceObj(engine::Vector3 cell) const;
    // The place at that cell when a prop stands on it.
    UpLevelPlaceObj* GetPointContainProp(engine::Vector3 cell) const;
    bool CheckContainProp(std::string_view propName, int minLevel) const;

    // Slides the door into its door way or back out of it over a second. Ignored for an
    // invalid door, for a door already there, and while it moves unless forced. An opened
    // door of an owned room closes itself again after 1.2 seconds.
    void OpenDoor(bool open, bool force);
    // Always true.
    bool RegisterCharactor(IRoomCharactor& survivor);
    void Go2Sleep();
    // The room's survivor died: places and props stop.
    void Clear();
    // A ghost without blood or attack counts 0 for its term.
    float CalculateCommbatPower(float ghostTotalBlood, float ghostAttack) const;
    void ShowHighLight(bool open, engine::Vector3 worldPos);
    void ShowAllLevelPlace();
    void HideAllLevelPlace();
    // A prop of this room died (it is destroyed already).
    void OnPropDeath(RoomPropsObj& prop);

    // Room events for the props listening, in creation order. Ghost events carry the ghost's
    // self-target component as sender.
    void OnGhostSkillTrigger(engine::Component& ghostSelfTarget);
    void OnGhostBloodDanger(engine::Component& ghostSelfTarget);
    void OnGhostGoAway(engine::Component& ghostSelfTarget);
    void OnDoorBlood30PercentTrigger(RoomPropsObj& door);
    void OnGunAttributeUpdateTrigger(RoomPropsObj& prop);
    void OnBulletHitGhost(RoomPropsObj& prop);

protected:
    void Awake() override;

private:
    void CheckTutorial();
    using MarkerHandler = void (RoomController::*)(engine::Vector3 cell);
    struct Marker {
        std::string_view tileName;
        MarkerHandler onFound;
    };

    void ScanMainMap(engine::TileMapLayer& mainMap);
    void ScanPathMaps();
    void LinkDoorToPlace();
    void SortAttackPaths();
    void OrientDoorWay();
    void CreateHighLight();
    void ReportMissingMarkers() const;
    void OnBedSide(engine::Vector3 cell);
    void OnDoorFront(engine::Vector3 cell);
    void OnDoor(engine::Vector3 cell);
    void OnDoorWayAlongX(engine::Vector3 cell) { OnDoorWay(cell, DoorDir::left); }
    void OnDoorWayAlongY(engine::Vector3 cell) { OnDoorWay(cell, DoorDir::Up); }
    void OnDoorWay(engine::Vector3 cell, DoorDir dir);
    void OnBed(engine::Vector3 cell);
    void OnBuildPlace(engine::Vector3 cell) { CreateUpLevelPlace(cell); }

    void Place(engine::GameObject& object, engine::Vector3 cell);
    // A copy of the template at `path`, placed at the cell; null, with an error line, without one.
    engine::GameObject* CloneAt(const std::string& path, engine::Vector3 cell);
    engine::GameObject* InstantiateAt(const std::string& path, engine::Vector3 cell, int layerOrder);
    void MoveDoor(engine::Transform& door, bool open, bool force);
    engine::Vector3 DoorTarget(bool open) const;
    void SetDoorWayWalkable(bool walkable);
    void StopAutoClose();
    engine::Routine AutoCloseDoor();
    bool HoldsOutsider() const;
    void Dispatch(engine::Component& sender, RoomEventType type);

    static const Marker kMarkers[];

    RoomInfo m_roomInfo;
    engine::Handle<engine::TileMapLayer> map;
    std::vector<engine::Handle<engine::Component>> mRoomEventObjs;
    int totalGhostHurtRecord = 0;
    float totalDoorHurtRecord = 0.0f;
    engine::Handle<UpLevelPlaceObj> doorUpLevelPlace;
    engine::Vector3 doorObjTilePos;
    DoorDir m_DoorDir = DoorDir::left;
    engine::Handle<RoomPropsObj> doorObj;
    engine::Vector3 m_doorOpenPosition;  // local; the door slides to absolute places only
    engine::Vector3 doorOpenCell;
    bool isDoorOpen = true;
    bool isDoorMoving = false;
    engine::TweenHandle m_doorMove;
    engine::Handle<DoorWayObj> m_doorWayObj;
    engine::Handle<DoorFrontObj> doorFrontObj;
    bool m_hasDoorFront = false;
    bool m_hasBedSide = false;
    engine::Vector3 bedObjTilePos;
    engine::Handle<RoomPropsObj> bedObj;
    std::vector<engine::Handle<UpLevelPlaceObj>> upLevelObjs;
    std::unordered_map<engine::Vector3, engine::Handle<UpLevelPlaceObj>, engine::Vector3Hash> upLevelObjDict;
    engine::Handle<engine::GameObject> highLightObj;
    engine::Handle<engine::Component> attachCharactor;
    engine::Handle<AIBuildController> m_AIBuildController;
    engine::Handle<BuildController> mBuildController;
    std::vector<engine::Handle<TilePathObj>> attackPaths;
    engine::RoutineId forceCloseDoorRoutine = 0;
};

}  // namespace hushvale
