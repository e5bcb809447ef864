/*
 * Builds a room from its tile maps and then runs its door, props, owner and events. Awake turns
 * marker tiles into objects through kMarkers and numbered tiles into path points, then ties the
 * results together. RegisterCharactor later gives the room its owner, who is put to bed behind a
 * closing door and gets a build controller or an AI plan. Door moves go through OpenDoor, which
 * keeps the open flag, the door-way marker, the navigation grid and the auto-close routine in
 * step. Props are held by handle and can be gone at any time, so a handle is checked before its
 * use.
 */
#include "game/world/RoomController.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavigationService.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Instantiator.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/routines/Wait.h"
#include "engine/tilemap/TileMapLayer.h"
#include "engine/tween/Tween.h"
#include "framework/audio/QirMusicMgr.h"
#include "game/data/GameSaveController.h"
#include "game/defence/BulletController.h"
#include "game/defence/FlyWeaponPropObj.h"
#include "game/defence/RepairPropObj.h"
#include "game/economy/BedPropObj.h"
#include "game/economy/BuildController.h"
#include "game/economy/Game97PropObj.h"
#include "game/economy/MinePropObj.h"
#include "game/economy/RoomPurse.h"
#include "game/match/EnumNames.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/match/TutorialTaskController.h"
#include "game/presentation/FlyObjController.h"
#include "game/services/UniqueEventMgr.h"
#include "game/survivors/AIBuildController.h"
#include "game/survivors/BaseCharactor.h"
#include "game/world/CombatPowerTally.h"
#include "game/world/DoorFrontObj.h"
#include "game/world/DoorWayObj.h"
#include "game/world/FreeRoomMarker.h"
#include "game/world/IRoomCharactor.h"
#include "game/world/IRoomEvent.h"
#include "game/world/RoomMarkers.h"
#include "game/world/RoomPropsObj.h"
#include "game/world/SpriteClickHelper.h"
#include "game/world/TilePathObj.h"
#include "game/world/UpLevelPlaceObj.h"
#include "game/world/WorldComponentTypes.h"
#include "game/world/WorldLayers.h"
#include "game/world/WorldSprites.h"

namespace hushvale {
namespace {

constexpr std::string_view kPropTemplateFolder = "Props/";
constexpr std::string_view kSpecialTemplateFolder = "Props/Special/";
constexpr std::string_view kDoorTemplate = "Props/1铁门1";
constexpr std::string_view kBedTemplate = "Props/1默认小床";
// A bare name, because CreateObjByTemplate puts kPropTemplateFolder in front of it. The door and
// bed paths above are whole, since they go to InstantiateAt as they are.
constexpr std::string_view kDoorWayTemplate = "进入";
constexpr std::string_view kDoorFrontName = "门口对象";
constexpr std::string_view kPathPointPrefix = "Point";
constexpr std::string_view kPlaceSprite = "选中4";
constexpr std::string_view kHighLightSprite = "选中3";
constexpr std::string_view kCloseSound = "关门";
constexpr int kPropOrder = static_cast<int>(TileLayer::PropLow);
constexpr int kHighLightOrder = static_cast<int>(TileLayer::PropHigh2);
constexpr int kFlyObjOrder = static_cast<int>(TileLayer::UI);
// The door draws with the characters when the player walks a survivor, just below them otherwise.
constexpr int kDoorGroupOrderForSurvivor = static_cast<int>(TileLayer::Charactor);
constexpr int kDoorGroupOrderForGhost = kDoorGroupOrderForSurvivor - 1;
constexpr float kCellCentre = 0.5f;  // units from a cell's corner to its centre
// Step from the open place to the closed one, in the room's local space: a door open at (3, 5)
// closes at (3, 6) with DoorDir::Up and at (2, 5) with any other direction.
constexpr engine::Vector3 kSlideAlongY{0.0f, 1.0f, 0.0f};
constexpr engine::Vector3 kSlideAlongX{-1.0f, 0.0f, 0.0f};

engine::Vector3 CellOf(engine::TileCell cell) {
    return {static_cast<float>(cell.x), static_cast<float>(cell.y), 0.0f};
}

// Cell (4, 7) gives (4.5, 7.5, 0); any z of the cell is dropped.
engine::Vector3 CentreOf(engine::Vector3 cell) {
    return {cell.x + kCellCentre, cell.y + kCellCentre, 0.0f};
}

// A decimal integer and nothing else ("7", "-1"); "a7" is no path point.
std::optional<int> ParsePathId(std::string_view name) {
    int id = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    // from_chars stops at the first character it cannot use, so "7a" reads as 7 and only the end
    // check turns it away. A number too large for an int comes back as an error.
    if (name.empty() || error != std::errc{} || end != name.data() + name.size()) return std::nullopt;
    return id;
}

// Gives every prop class a function of the same type, so that one table can hold them all.
template <class Prop>
RoomPropsObj* AddProp(engine::GameObject& object) {
    return object.AddComponent<Prop>();
}

// The prop classes a room builds from a sprite; the other kinds come from templates.
struct SpritePropClass {
    PropType type;
    RoomPropsObj* (*add)(engine::GameObject&);
};
// Searched by CreateProp for types that GameMain does not call special; a type found in neither
// place gives an error line and no prop. The UpLevelPlace row must stay, because
// CreateUpLevelPlace dereferences the result without a check.
constexpr SpritePropClass kSpritePropClasses[] = {
    {PropType::Base, &AddProp<RoomPropsObj>},     {PropType::UpLevelPlace, &AddProp<UpLevelPlaceObj>},
    {PropType::扫把, &AddProp<FlyWeaponPropObj>}, {PropType::维修台, &AddProp<RepairPropObj>},
    {PropType::游戏机, &AddProp<Game97PropObj>},  {PropType::铜矿, &AddProp<MinePropObj>},
};

// Apart from the bed and the door, a template is found by the text EnumName answers for its type,
// so the two names have to match.
std::string TemplatePathOf(PropType type) {
    if (type == PropType::小床) return std::string(kBedTemplate);
    if (type == PropType::铁门) return std::string(kDoorTemplate);
    return std::string(kSpecialTemplateFolder) + std::string(EnumName(type));
}

void PlaySound2D(std::string_view name) {
    if (auto* music = framework::QirMusicMgr::Instance()) music->PlaySound2D(name);
}

}  // namespace

// Ties a tile name to the method that ScanMainMap calls with the tile's cell. Two tiles of one
// name call it twice, and for single handles such as doorObj the later one wins.
const RoomController::Marker RoomController::kMarkers[] = {
    {RoomMarkers::kBedSide, &RoomController::OnBedSide},
    {RoomMarkers::kDoorFront, &RoomController::OnDoorFront},
    {RoomMarkers::kDoor, &RoomController::OnDoor},
    {RoomMarkers::kDoorWayAlongX, &RoomController::OnDoorWayAlongX},
    {RoomMarkers::kDoorWayAlongY, &RoomController::OnDoorWayAlongY},
    {RoomMarkers::kBed, &RoomController::OnBed},
    {RoomMarkers::kBuildPlace, &RoomController::OnBuildPlace},
};

// ---- Building the room -----------------------------------------------------------------

void RoomController::Awake() {
    // The templates a room clones name the world's components.
    WorldComponentTypes::RegisterShared();
    map = GetComponent<engine::TileMapLayer>();
    if (engine::TileMapLayer* mainMap = map.Get()) {
        ScanMainMap(*mainMap);
    } else {
        // Awake goes on without the map: the path maps are still read, and ReportMissingMarkers
        // then lists what the room lacks.
        engine::Log::Error(gameObject().name() + ": the room has no tile map to build from");
    }
    // These steps wait for both scans. The door and its place come from two different markers, the
    // turn of the door way needs the door front as well, and the path points come from the main
    // map and the child maps together.
    LinkDoorToPlace();
    ScanPathMaps();
    SortAttackPaths();
    OrientDoorWay();
    CreateHighLight();
    ReportMissingMarkers();
}

void RoomController::ScanMainMap(engine::TileMapLayer& mainMap) {
    for (const engine::TileCell cell : mainMap.map().OccupiedCells()) {
        const std::string_view name = mainMap.map().GetTileName(cell);
        const auto marker = std::ranges::find(kMarkers, name, &Marker::tileName);
        if (marker == std::end(kMarkers)) continue;
        (this->*marker->onFound)(CellOf(cell));
        // The tile goes even when its handler could not make the object, so a failed template
        // leaves an empty cell and an entry in the error line.
        mainMap.EraseTile(cell);
    }
}

void RoomController::ScanPathMaps() {
    const std::vector<engine::Transform*> children = transform().children();  // points join as children
    for (engine::Transform* child : children) {
        auto* layer = child->gameObject().GetComponent<engine::TileMapLayer>();
        if (!layer || layer == map.Get()) continue;
        for (const engine::TileCell cell : layer->map().OccupiedCells()) {
            const std::optional<int> id = ParsePathId(layer->map().GetTileName(cell));
            // Tiles whose names are no numbers are ordinary ones and stay in their layer.
            if (!id) continue;
            CreatePathObj(*id, CellOf(cell));
            layer->EraseTile(cell);
        }
    }
}

void RoomController::OnBedSide(engine::Vector3 cell) {
    m_roomInfo.bedFront = CentreOf(cell);
    // A flag of its own, because bedFront cannot show that the marker was absent: any position,
    // zero included, may be a real one.
    m_hasBedSide = true;
    CreateUpLevelPlace(cell);
    // Joins the numbered points in attackPaths under a fixed id, as the door way does in
    // OnDoorWay, so SortAttackPaths finds its place in the order.
    CreatePathObj(TilePathObj::kBedSideId, cell);
}

void RoomController::OnDoorFront(engine::Vector3 cell) {
    m_roomInfo.doorFront = CentreOf(cell);
    m_hasDoorFront = true;
    engine::GameObject& front = CreateEmptyObj(kDoorFrontName, cell);
    front.SetLayer(WorldLayers::kDoorFront);
    auto* marker = front.AddComponent<DoorFrontObj>();
    marker->Init(*this);
    doorFrontObj = marker;
    front.AddComponent<FreeRoomMarker>()->Init(*this);
}

void RoomController::OnDoor(engine::Vector3 cell) {
    RoomPropsObj* door = CreatePropByTemplate(PropType::铁门, cell);
    if (!door) return;
    doorObj = door;
    // The door starts in its open place, and DoorTarget derives both ends of the slide from this
    // position. It has to be read before the first move.
    m_doorOpenPosition = door->transform().localPosition();
    doorOpenCell = cell;
    const bool survivorView = GameMain::Instance()->IsManControl();
    // The group lets the door's sprites sort as one unit against the characters.
    door->gameObject().AddComponent<engine::SortingGroup>()->SetSortingOrder(
        survivorView ? kDoorGroupOrderForSurvivor : kDoorGroupOrderForGhost);
}

void RoomController::OnDoorWay(engine::Vector3 cell, DoorDir dir) {
    if (engine::GameObject* way = CreateObjByTemplate(kDoorWayTemplate, cell, kPropOrder)) {
        if (auto* doorWay = way->GetComponent<DoorWayObj>()) {
            doorWay->Init(*this, cell);
            m_doorWayObj = doorWay;
        } else {
            engine::Log::Error(gameObject().name() + ": the door-way template has no DoorWayObj");
        }
    }
    m_DoorDir = dir;
    // Made even when the template failed, so the door still has the place and the path point that
    // belong to its cell.
    doorUpLevelPlace = &CreateUpLevelPlace(cell);
    // The cell the door fills when closed, as against doorOpenCell, where it stands when open. The
    // grid and HoldsOutsider go by this one.
    doorObjTilePos = cell;
    CreatePathObj(TilePathObj::kDoorWayId, cell);
}

void RoomController::OnBed(engine::Vector3 cell) {
    bedObj = CreatePropByTemplate(PropType::小床, cell);
    CreateUpLevelPlace(cell).SetTargetProp(bedObj.Get());
    bedObjTilePos = cell;
}

// The door stands in its pocket, but it belongs to the door way's place, where it closes.
void RoomController::LinkDoorToPlace() {
    UpLevelPlaceObj* place = doorUpLevelPlace.Get();
    RoomPropsObj* door = doorObj.Get();
    if (!place || !door) return;
    // Init gave the door the cell of its pocket; from here on it carries the cell of its place.
    door->SetTitlePos(place->TitlePos());
    place->SetTargetProp(door);
}

void RoomController::SortAttackPaths() {
    // Points with equal ids keep the order in which they were found: 3, 1, 3 becomes 1, 3, 3 with
    // the two threes unswapped.
    std::ranges::stable_sort(attackPaths, {},
                             [](const engine::Handle<TilePathObj>& point) { return point->Id(); });
}

// The door way faces into the room; its area, where the buttons stand, moves inside by one cell.
void RoomController::OrientDoorWay() {
    DoorWayObj* way = m_doorWayObj.Get();
    if (!way || !m_hasDoorFront) return;
    engine::Transform& wayTransform = way->transform();
    // Points from the door front to the door way: a front at (4.5, 3.5) and a way at (4.5, 4.5)
    // give (0, 1), one cell into the room.
    const engine::Vector3 inward = wayTransform.position() - m_roomInfo.doorFront;
    wayTransform.SetUp(inward);
    // Taken into the way's own axes only after the turn, since the circle's offset is local and
    // turns with the object. At unit scale an inward step of (1, 0) becomes (0, 1) here, because
    // up now points inward.
    const engine::Vector3 local = wayTransform.InverseTransformVector(inward);
    way->SetTriggerPosOffset(local.x, local.y);
}

void RoomController::CreateHighLight() {
    engine::GameObject& marker =
        CreateObj(kHighLightSprite, engine::Vector3::Zero(), AtlasType::道具, kHighLightOrder);
    // One marker serves the whole room: it waits hidden at the origin's cell until ShowHighLight
    // moves it.
    marker.SetActive(false);
    highLightObj = &marker;
}

void RoomController::ReportMissingMarkers() const {
    std::string missing;
    const auto require = [&missing](bool present, std::string_view what) {
        // Gathers all the names for a single error line; every name after the first gets a comma
        // before it.
        if (!present) missing += (missing.empty() ? "" : ", ") + std::string(what);
    };
    require(static_cast<bool>(doorObj), RoomMarkers::kDoor);
    // Either of two tiles can make the door way, so the line names both.
    require(static_cast<bool>(m_doorWayObj), "左开门/上开门");
    require(m_hasDoorFront, RoomMarkers::kDoorFront);
    require(static_cast<bool>(bedObj), RoomMarkers::kBed);
    require(m_hasBedSide, RoomMarkers::kBedSide);
    if (!missing.empty()) engine::Log::Error(gameObject().name() + ": the room could not make " + missing);
}

// ---- Creation --------------------------------------------------------------------------

void RoomController::Place(engine::GameObject& object, engine::Vector3 cell) {
    object.transform().SetParent(&transform(), true);
    // Set in world space and after the parent, so cells count from the world's origin and not from
    // the room's.
    object.transform().SetPosition(CentreOf(cell));
}

engine::GameObject& RoomController::CreateEmptyObj(std::string_view objName, engine::Vector3 cell) {
    engine::GameObject& object = scene().CreateGameObject(std::string(objName), &transform());
    Place(object, cell);
    return object;
}

engine::GameObject& RoomController::CreateObj(std::string_view spriteName, engine::Vector3 cell,
                                              AtlasType atlasType, int layerOrder) {
    engine::GameObject& object = CreateEmptyObj(spriteName, cell);
    auto* sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(WorldSprites::Get(spriteName, atlasType));
    sprite->SetSortingOrder(layerOrder);
    return object;
}

engine::GameObject* RoomController::CreateObjByTemplate(std::string_view templateName, engine::Vector3 cell,
                                                        int layerOrder) {
    return InstantiateAt(std::string(kPropTemplateFolder) + std::string(templateName), cell, layerOrder);
}

// Answers null after an error line when the template is missing, and the callers hand that null
// on. The copy's active state is left alone, because InstantiateAt switches it on while
// CreateFlyObj does not.
engine::GameObject* RoomController::CloneAt(const std::string& path, engine::Vector3 cell) {
    const auto found = engine::Resources::For(engine()).Load<engine::Template>(path);
    if (!found) {
        engine::Log::Error(gameObject().name() + ": no template '" + path + "'");
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiator::Instantiate(*found, scene(), {.parent = &transform()});
    Place(*copy, cell);
    return copy;
}

engine::GameObject* RoomController::InstantiateAt(const std::string& path, engine::Vector3 cell,
                                                  int layerOrder) {
    engine::GameObject* copy = CloneAt(path, cell);
    if (!copy) return nullptr;
    if (auto* sprite = copy->GetComponent<engine::SpriteRenderer>()) sprite->SetSortingOrder(layerOrder);
    // Callers run Init after this, so components that wake with their object have done so by then.
    copy->SetActive(true);
    return copy;
}

SpriteClickHelper& RoomController::CreateUI(std::string_view spriteName, engine::Vector3 cell,
                                            AtlasType atlasType, int layerOrder) {
    engine::GameObject& object = CreateObj(spriteName, cell, atlasType, layerOrder);
    object.SetLayer(WorldLayers::kWorldUI);
    SpriteClickHelper* helper = SpriteClickHelper::Get(&object);
    // As a trigger the box does not block anyone who walks through the button.
    object.AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    return *helper;
}

RoomPropsObj* RoomController::CreatePropByTemplate(PropType type, engine::Vector3 cell) {
    const std::string path = TemplatePathOf(type);
    engine::GameObject* copy = InstantiateAt(path, cell, kPropOrder);
    if (!copy) return nullptr;
    auto* prop = copy->GetComponent<RoomPropsObj>();
    if (!prop) {
        engine::Log::Error(gameObject().name() + ": the template '" + path + "' carries no prop");
        // The copy already hangs in the room, so returning null alone would leave a stray object
        // in the level.
        scene().Destroy(*copy);
        return nullptr;
    }
    prop->Init(*this, cell);
    return prop;
}

RoomPropsObj* RoomController::CreateProp(PropType type, std::string_view spriteName, engine::Vector3 cell,
                                         bool isTrigger) {
    RoomPropsObj* prop = nullptr;
    // Special types are asked for first and come from their template; spriteName and isTrigger
    // then play no part.
    if (GameMain::IsSpecialProp(type)) {
        prop = CreatePropByTemplate(type, cell);
    } else if (const auto kind = std::ranges::find(kSpritePropClasses, type, &SpritePropClass::type);
               kind != std::end(kSpritePropClasses)) {
        engine::GameObject& object = CreateObj(spriteName, cell, AtlasType::道具, kPropOrder);
        object.SetLayer(WorldLayers::kProp);
        prop = kind->add(object);
        // Init runs before the collider is added, so a prop's Init cannot count on finding one
        // here.
        prop->Init(*this, cell);
        object.AddComponent<engine::BoxCollider2D>()->SetIsTrigger(isTrigger);
    } else {
        engine::Log::Error(gameObject().name() + ": no prop class for " + std::string(EnumName(type)) + " '" +
                           std::string(spriteName) + "'");
    }
    // Props of both branches are enrolled for room events here. The door and the bed are made by
    // CreatePropByTemplate directly and do not pass this point.
    if (prop) ProcessEventObjs(*prop);
    return prop;
}

// The numbers hide themselves until they fly: the copy is not activated here.
FlyObjController* RoomController::CreateFlyObj(std::string_view templatePath, std::string_view spriteName,
                                               engine::Vector3 cell, int /*layerOrder*/) {
    const std::string path(templatePath);
    engine::GameObject* copy = CloneAt(path, cell);
    if (!copy) return nullptr;
    auto* display = copy->GetComponent<FlyObjController>();
    if (!display) {
        engine::Log::Error(gameObject().name() + ": the template '" + path + "' carries no FlyObjController");
        scene().Destroy(*copy);
        return nullptr;
    }
    // The order is fixed at kFlyObjOrder, whatever order the caller passes in.
    display->Init(WorldSprites::Get(spriteName, AtlasType::UI), CentreOf(cell), kFlyObjOrder);
    return display;
}

BulletController* RoomController::CreateBulletObj(std::string_view templatePath, std::string_view spriteName,
                                                  engine::Vector3 cell, int layerOrder) {
    const std::string path(templatePath);
    // The path is used whole, with no folder put in front as CreateObjByTemplate does.
    engine::GameObject* copy = InstantiateAt(path, cell, layerOrder);
    if (!copy) return nullptr;
    auto* bullets = copy->GetComponent<BulletController>();
    if (!bullets) {
        engine::Log::Error(gameObject().name() + ": the template '" + path + "' carries no BulletController");
        scene().Destroy(*copy);
        return nullptr;
    }
    bullets->Init(*this, WorldSprites::Get(spriteName, AtlasType::道具), CentreOf(cell), layerOrder);
    return bullets;
}

void RoomController::ProcessEventObjs(RoomPropsObj& prop) {
    // Only props that implement IRoomEvent are kept. Nothing looks for duplicates, so a prop
    // enrolled twice would hear each event twice.
    if (dynamic_cast<IRoomEvent*>(&prop)) mRoomEventObjs.emplace_back(&prop);
}

UpLevelPlaceObj& RoomController::CreateUpLevelPlace(engine::Vector3 cell) {
    // Always made: its class is in the table above.
    auto& place =
        static_cast<UpLevelPlaceObj&>(*CreateProp(PropType::UpLevelPlace, kPlaceSprite, cell, true));
    // Places stay hidden until ShowAllLevelPlace, which runs when the local player's survivor
    // takes the room.
    place.gameObject().SetActive(false);
    upLevelObjs.emplace_back(&place);
    // Lookups go by the cell itself and not its centre: (4, 7) finds the place, (4.5, 7.5) does
    // not. A second place in the same cell replaces the first here, while upLevelObjs keeps both.
    upLevelObjDict[cell] = &place;
    return place;
}

TilePathObj& RoomController::CreatePathObj(int id, engine::Vector3 cell) {
    engine::GameObject& object = CreateEmptyObj(std::string(kPathPointPrefix) + std::to_string(id), cell);
    auto* point = object.AddComponent<TilePathObj>();
    point->Init(id, cell);
    // Appended unsorted. Awake sorts once after the scans, so a point made later stays at the end
    // unless SortAttackPaths runs again.
    attackPaths.emplace_back(point);
    return *point;
}

// ---- Queries ---------------------------------------------------------------------------

UpLevelPlaceObj* RoomController::DoorUpLevlPlace() const {
    return doorUpLevelPlace.Get();
}
RoomPropsObj* RoomController::DoorObj() const {
    return doorObj.Get();
}
DoorWayObj* RoomController::MyDoorWayObj() const {
    return m_doorWayObj.Get();
}
DoorFrontObj* RoomController::DoorFrontOBj() const {
    return doorFrontObj.Get();
}
RoomPropsObj* RoomController::BedProp() const {
    return bedObj.Get();
}
engine::TileMapLayer* RoomController::Map() const {
    return map.Get();
}

// Null in a free room and also when the owner's component is gone; a caller cannot tell the two
// apart from this.
IRoomCharactor* RoomController::AttachCharactor() const {
    return dynamic_cast<IRoomCharactor*>(attachCharactor.Get());
}

UpLevelPlaceObj* RoomController::GetUpLevelPlaceObj(engine::Vector3 cell) const {
    const auto found = upLevelObjDict.find(cell);
    return found == upLevelObjDict.end() ? nullptr : found->second.Get();
}

UpLevelPlaceObj* RoomController::GetPointContainProp(engine::Vector3 cell) const {
    UpLevelPlaceObj* place = GetUpLevelPlaceObj(cell);
    // No place in the cell and a place without a prop give the same answer, null.
    return place && !place->CheckEmpty() ? place : nullptr;
}

bool RoomController::CheckContainProp(std::string_view propName, int minLevel) const {
    return std::ranges::any_of(upLevelObjs, [&](const engine::Handle<UpLevelPlaceObj>& place) {
        const RoomPropsObj* prop = place ? place->TargetProp() : nullptr;
        // A minLevel of 3 accepts a level 3 prop and turns down a level 2 one. The bed and the
        // door count too, because their places hold them as target props.
        return prop && prop->PropName() == propName && prop->Level() >= minLevel;
    });
}

// ---- The door --------------------------------------------------------------------------

void RoomController::OpenDoor(bool open, bool force) {
    RoomPropsObj* door = doorObj.Get();
    // Force only gets past a slide that is still running. A door that is gone, or already has the
    // wanted state, ends the call in either case.
    if (!door || !door->IsValid() || (isDoorMoving && !force) || open == isDoorOpen) return;
    // Each accepted move cancels the pending close, so a timer from an earlier opening cannot shut
    // a door that was opened again since. A refused call leaves the timer running.
    StopAutoClose();
    if (!open && door->IsMusicSizeRange()) PlaySound2D(kCloseSound);
    MoveDoor(door->transform(), open, force);
    // Changes when the slide starts, not when it ends, and before ShowDoorWay, which picks the
    // button by this state. The grid follows at once too, so walkers are let through or stopped
    // while the door still moves.
    isDoorOpen = open;
    if (DoorWayObj* way = m_doorWayObj.Get()) way->ShowDoorWay(open);
    SetDoorWayWalkable(open);
    // Only an owned room closes its door by itself; a free room stays open.
    if (open && isHasAttahCharactor()) forceCloseDoorRoutine = StartRoutine(AutoCloseDoor());
}

// To the absolute place, so an interrupted slide can never leave the door off its track.
void RoomController::MoveDoor(engine::Transform& door, bool open, bool force) {
    // Has to come before the flag is set: killing the old slide runs its callback, which clears
    // isDoorMoving and would make the new slide look finished.
    if (force) m_doorMove.Kill();
    isDoorMoving = true;
    // The callback holds a handle and not the bare pointer, because the slide may be killed after
    // the room is gone.
    const engine::Handle<RoomController> self(this);
    m_doorMove = engine::Tween::LocalMove(door, DoorTarget(open), kDoorMoveSeconds);
    // A finished slide is killed too (auto-kill), so this covers both ends.
    m_doorMove.OnKill([self] {
        if (RoomController* room = self.Get()) room->isDoorMoving = false;
    });
}

engine::Vector3 RoomController::DoorTarget(bool open) const {
    if (open) return m_doorOpenPosition;
    return m_doorOpenPosition + (m_DoorDir == DoorDir::Up ? kSlideAlongY : kSlideAlongX);
}

std::optional<WalkableStep::OpenDoor> RoomController::OpenDoorInWall() const {
    const RoomPropsObj* door = doorObj.Get();
    if (!door || !door->IsValid() || !isDoorOpen || !m_hasDoorFront || !m_doorWayObj) return std::nullopt;
    const engine::Vector3 inward = CentreOf(doorObjTilePos) - m_roomInfo.doorFront;
    // The cell goes out by its corner, while the direction is taken between centres. Normalizing
    // keeps only the direction: a front two cells away gives the same (0, 1) as one next to the
    // way.
    return WalkableStep::OpenDoor{doorOpenCell.xy(), inward.xy().Normalized()};
}

// Searches the scene anew at each call, so the list holds good only until a door moves or breaks.
// Rooms with a closed, broken or incomplete door add nothing.
std::vector<WalkableStep::OpenDoor> RoomController::OpenDoorsIn(const engine::Scene& scene) {
    std::vector<WalkableStep::OpenDoor> doors;
    for (const RoomController* room : scene.FindObjectsOfType<RoomController>()) {
        if (const std::optional<WalkableStep::OpenDoor> door = room->OpenDoorInWall()) doors.push_back(*door);
    }
    return doors;
}

// A closed door blocks its way for everyone who walks by the grid.
void RoomController::SetDoorWayWalkable(bool walkable) {
    auto* navigation = engine().GetService<engine::NavigationService>();
    // Without a service or a grid there is nothing to mark. The door way is required because, in a
    // room without its marker, doorObjTilePos was never set and would name some other cell.
    if (!navigation || !navigation->HasGrid() || !m_doorWayObj) return;
    navigation->SetWalkable({static_cast<int>(doorObjTilePos.x), static_cast<int>(doorObjTilePos.y)},
                            walkable);
}

void RoomController::StopAutoClose() {
    // Zero stands for no pending close; AutoCloseDoor relies on this when it clears the id itself.
    if (forceCloseDoorRoutine == 0) return;
    StopRoutine(forceCloseDoorRoutine);
    forceCloseDoorRoutine = 0;
}

engine::Routine RoomController::AutoCloseDoor() {
    // The fixed delay runs first and the outsider is looked for only after it. A player who stays
    // inside then holds the door open with no time limit.
    co_yield engine::Wait::Seconds(kAutoCloseSeconds);
    engine::Wait outsiderGone = engine::Wait::Until([this] { return !HoldsOutsider(); });
    co_yield std::move(outsiderGone);
    // Cleared before OpenDoor, whose StopAutoClose would otherwise stop the very routine that is
    // running.
    forceCloseDoorRoutine = 0;
    // Forced, because the routine tries only once: an unforced call during a slide would be
    // dropped and the door left open.
    OpenDoor(false, true);
}

// The player's survivor in a room it does not own, or in its door way: the door must not
// shut it in (or on it).
bool RoomController::HoldsOutsider() const {
    const GameMain* match = GameMain::Instance();
    const BaseCharactor* player = match ? match->MineManCharactor() : nullptr;
    if (!player || player->IsDeath() || !player->gameObject().activeInHierarchy()) return false;
    if (attachCharactor.Get() == player) return false;
    const engine::Vector2 at = player->transform().position().xy();
    const engine::Vector2 doorWay = doorObjTilePos.xy();
    // Cell (4, 7) spans (4, 7) to (5, 8), so a survivor at (4.2, 7.9) stands in the door way.
    if (engine::Bounds2D{doorWay, doorWay + engine::Vector2{1.0f, 1.0f}}.Contains(at)) return true;
    const engine::Transform* inner = transform().Find(RoomMarkers::kRoomInner);
    const auto* area = inner ? inner->gameObject().GetComponent<engine::BoxCollider2D>() : nullptr;
    // In a room without the inner area, only the door-way cell above is checked.
    return area && area->bounds().Contains(at);
}

void RoomController::OnPropDeath(RoomPropsObj& prop) {
    // Raised for any prop, despite the name, so a listener has to find out for itself whether the
    // door was the one.
    OnDoorDeath.Raise();
    // A broken door no longer blocks its cell, even if it was closed at the time. The ids are
    // compared, so the door's handle need not be resolved.
    if (prop.Id() == doorObj.Id()) SetDoorWayWalkable(true);
}

// ---- The survivor ----------------------------------------------------------------------

bool RoomController::RegisterCharactor(IRoomCharactor& survivor) {
    // Expects a free room, as an earlier owner is simply replaced. It is set before everything
    // else because HoldsOutsider, called from Go2Sleep, would otherwise take the new owner for an
    // outsider and delay the closing.
    attachCharactor = &survivor.AsComponent();
    if (survivor.IsMine()) {
        // The joystick and the map drag belong to the match controller; the room shows the
        // player's places and closes its way.
        if (UniqueEventMgr* once = UniqueEventMgr::Instance()) once->SendUniqueEvent(UniqueEventMgr::kTouchBed);
        ShowAllLevelPlace();
        GameResponse::OnMainCharactorAttachRoom.Raise();
        // The button holder is a child of the door way, so the buttons go with it and the owner
        // cannot work the door by hand.
        if (DoorWayObj* way = m_doorWayObj.Get()) way->gameObject().SetActive(false);
    }
    // The build controllers are added further down, so a listener that asks for
    // RoomBuildController during this first registration gets null.
    GameResponse::OnRoomRegister.Raise(survivor.MatchCharactorID(), this);
    Go2Sleep();
    if (survivor.IsMine()) {
        auto* builder = gameObject().AddComponent<BuildController>();
        builder->Init(*this);
        mBuildController = builder;
    } else {
        auto* plan = gameObject().AddComponent<AIBuildController>();
        plan->Init(*this);
        plan->StartBuild();
        m_AIBuildController = plan;
    }
    if (survivor.IsMine()) CheckTutorial();
    return true;
}

// The room's build controller stands by now, for tasks that count props as well.
void RoomController::CheckTutorial() {
    const GameSaveController* save = GameSaveController::Instance();
    const GameMain* match = GameMain::Instance();
    TutorialTaskController* tutorial = match ? match->TutorialTask() : nullptr;
    if (save && tutorial && !save->data.isFinishedTutorial) tutorial->CheckCurrentFinished();
}

BuildController* RoomController::RoomBuildController() const {
    const IRoomCharactor* survivor = AttachCharactor();
    if (!survivor) return nullptr;
    // The local player's controller sits on the room, while that of another survivor is kept by
    // its AI plan. A free room has none.
    if (survivor->IsMine()) return mBuildController.Get();
    const AIBuildController* plan = m_AIBuildController.Get();
    return plan ? plan->RoomBuildController() : nullptr;
}

void RoomController::Go2Sleep() {
    RoomPropsObj* bed = bedObj.Get();
    // Without a living bed the method ends here, and the door is not closed either.
    if (!bed || !bed->IsValid()) return;
    if (auto* sleeper = dynamic_cast<BedPropObj*>(bed)) {
        // The survivor may be missing; the bed starts its output all the same.
        if (BaseCharactor* survivor = RoomPurse::Of(this)) sleeper->Go2Sleep(*survivor);
        sleeper->StartMakeOutPut();
    }
    if (HoldsOutsider()) {
        // The old routine is stopped before its id is overwritten, or it would run on with no way
        // to stop it.
        StopAutoClose();
        forceCloseDoorRoutine = StartRoutine(AutoCloseDoor());
        return;
    }
    OpenDoor(false, false);
}

// Stops places, props and builders but destroys nothing, so the room keeps its objects. A place
// without a prop is stopped alone.
void RoomController::Clear() {
    for (const auto& handle : upLevelObjs) {
        UpLevelPlaceObj* place = handle.Get();
        if (!place) continue;
        place->Stop();
        if (RoomPropsObj* prop = place->TargetProp()) prop->Stop();
    }
    if (AIBuildController* plan = m_AIBuildController.Get()) plan->StopBuild();
    if (BuildController* builder = mBuildController.Get()) builder->StopBuild();
}

float RoomController::CalculateCommbatPower(float ghostTotalBlood, float ghostAttack) const {
    CombatPowerTally tally;
    for (const auto& handle : upLevelObjs) {
        const UpLevelPlaceObj* place = handle.Get();
        const RoomPropsObj* prop = place ? place->TargetProp() : nullptr;
        if (prop && !prop->IsDeath()) prop->CountCombatPower(tally);
    }
    const RoomPropsObj* door = doorObj.Get();
    // The door counts with its maximum blood and not what is left of it, so a damaged door weighs
    // as much as a whole one; a door that is gone counts 0.
    return tally.Evaluate(door ? door->TotalBlood() : 0.0f, ghostTotalBlood, ghostAttack);
}

// ---- Places ----------------------------------------------------------------------------

void RoomController::ShowHighLight(bool open, engine::Vector3 worldPos) {
    engine::GameObject* marker = highLightObj.Get();
    if (!marker) return;
    marker->SetActive(open);
    marker->transform().SetPosition(worldPos);
}

void RoomController::ShowAllLevelPlace() {
    for (const auto& handle : upLevelObjs) {
        if (UpLevelPlaceObj* place = handle.Get()) {
            place->gameObject().SetActive(true);
            place->ShowBlink();
        }
    }
}

void RoomController::HideAllLevelPlace() {
    for (const auto& handle : upLevelObjs) {
        if (UpLevelPlaceObj* place = handle.Get()) place->gameObject().SetActive(false);
    }
}

// ---- Room events -----------------------------------------------------------------------

void RoomController::Dispatch(engine::Component& sender, RoomEventType type) {
    const std::vector<engine::Handle<engine::Component>> listeners =
        mRoomEventObjs;  // a listener may build more
    // A prop that a listener builds on the way is not in the copy and hears only from the next
    // event on. One that has been destroyed or died meanwhile gives null or fails IsValid and is
    // passed over.
    for (const auto& handle : listeners) {
        auto* listener = dynamic_cast<IRoomEvent*>(handle.Get());
        if (listener && listener->IsValid()) listener->OnRoomEventTrigger(sender, type);
    }
}

// The sender is the ghost in the three ghost events and a prop in the three below, so a listener
// has to look at the type before it casts the sender.
void RoomController::OnGhostSkillTrigger(engine::Component& ghostSelfTarget) {
    Dispatch(ghostSelfTarget, RoomEventType::OnGhostSkillFreeEvent);
}

void RoomController::OnGhostBloodDanger(engine::Component& ghostSelfTarget) {
    Dispatch(ghostSelfTarget, RoomEventType::OnGhostBloodDangerEvent);
}

void RoomController::OnGhostGoAway(engine::Component& ghostSelfTarget) {
    Dispatch(ghostSelfTarget, RoomEventType::OnGhostGoAwayEvent);
}

// The room does not measure the door's blood: the caller decides when the door is weak, and each
// call goes out as one event.
void RoomController::OnDoorBlood30PercentTrigger(RoomPropsObj& door) {
    Dispatch(door, RoomEventType::OnDoorBlood30PercentEvent);
}

void RoomController::OnGunAttributeUpdateTrigger(RoomPropsObj& prop) {
    Dispatch(prop, RoomEventType::OnGunAttributeUpdateEvent);
}

void RoomController::OnBulletHitGhost(RoomPropsObj& prop) {
    Dispatch(prop, RoomEventType::OnBulletHitGhost);
}
}  // namespace hushvale
