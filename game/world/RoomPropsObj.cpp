/*
 * Runs the life of a prop from its sprite to its destruction. On creation the body sprite's name
 * becomes the key for configuration records, and Init then ties the prop to its room and cell.
 * UpLevel swaps in the next record and redraws the body and, where the record has a second sprite,
 * a head above it. A fatal blow goes through SetDeath, which destroys the object and reports to
 * the room. Click and hit pulses share the object's scale, so each starts by putting it back to
 * one.
 */
#include "game/world/RoomPropsObj.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "framework/audio/QirMusicMgr.h"
#include "game/data/ConfigController.h"
#include "game/match/GameMain.h"
#include "game/presentation/GameEffController.h"
#include "game/world/CombatPowerTally.h"
#include "game/world/RoomController.h"
#include "game/world/WorldLayers.h"
#include "game/world/WorldSprites.h"

namespace hushvale {
namespace {

// The build place needs no configuration of its own.
constexpr std::string_view kUpLevelPlaceSprite = "选中4";
constexpr std::string_view kHeadName = "道具头部";
constexpr std::string_view kDestroySound = "鬼摧毁";
constexpr int kBodyOrder = static_cast<int>(TileLayer::PropLow);
constexpr int kHeadOrder = static_cast<int>(TileLayer::PropMiddle);

constexpr float kClickScale = 0.9f;
constexpr float kClickHalfSeconds = 0.1f;
constexpr float kHitScale = 0.98f;
constexpr float kHitHalfSeconds = 0.05f;

// Null also when there is no ConfigController, so callers handle both cases as a missing record.
const SingleProp* FindRecord(std::string_view name, int level) {
    const ConfigController* config = ConfigController::Instance();
    return config ? config->GetSinglePropConfig(name, level) : nullptr;
}

}  // namespace

void RoomPropsObj::Register(engine::ComponentRegistry& registry) {
    registry.Register<RoomPropsObj>("RoomPropsObj");
}

void RoomPropsObj::OnCreated() {
    level = 1;
    defaultSpriteRender = GetComponent<engine::SpriteRenderer>();
    if (!defaultSpriteRender || !defaultSpriteRender->sprite()) {
        engine::Log::Error(gameObject().name() + ": 道具没有SpriteRenderer或者没有图片");
        return;
    }
    // Taken once, from the sprite shown at creation. Later levels may show other sprites, but
    // UpLevel keeps searching under this first name.
    m_propName = defaultSpriteRender->sprite()->name;
    m_singleProp = FindRecord(m_propName, level);
    if (!m_singleProp) {
        if (m_propName != kUpLevelPlaceSprite) engine::Log::Error(m_propName + "找不到对应的道具配置");
        return;
    }
    if (!m_singleProp->sprite2.IsEmpty()) ShowLevelSprites(*m_singleProp);
}

void RoomPropsObj::OnDestroyed() {
    isDestroy = true;
}

void RoomPropsObj::Init(RoomController& room, engine::Vector3 cell) {
    m_roomCtr = &room;
    tilePos = cell;
}

void RoomPropsObj::OnAttack(float attack) {
    // A prop whose blood is still 0 falls to a blow of 5: 0 - 5 is not above 0. A blow equal to
    // the remaining blood kills too.
    if (blood - attack > 0.0f) return;
    blood = 0.0f;
    SetDeath(true);
}

void RoomPropsObj::SetDeath(bool playDestroyEff) {
    if (isDeath) return;
    // The flag governs only the effect; the destroy sound plays either way.
    GameEffController* effects = playDestroyEff ? GameEffController::Instance() : nullptr;
    if (effects) effects->PlayEff(kHitEffect, transform().position(), 0);
    if (auto* music = framework::QirMusicMgr::Instance()) music->PlaySound2D(kDestroySound);
    // Set before the room is told, so a second SetDeath, even one made from OnPropDeath, stops at
    // the guard above.
    isDeath = true;
    scene().Destroy(gameObject());
    if (RoomController* room = m_roomCtr.Get()) room->OnPropDeath(*this);
}

void RoomPropsObj::OnLevelUp(int /*newLevel*/) {}

void RoomPropsObj::OnAreaEnter(engine::Collider2D& other) {
    // Other layers are ignored, so ghosts or bullets touching the area don't switch the prop's
    // sounds.
    if (other.layer() == WorldLayers::kViewCheck) isInMusicRange = true;
}

void RoomPropsObj::OnAreaExit(engine::Collider2D& other) {
    if (other.layer() == WorldLayers::kViewCheck) isInMusicRange = false;
}

void RoomPropsObj::CountCombatPower(CombatPowerTally& tally) const {
    if (GameMain::IsSpecialProp(m_propType)) ++tally.specialProps;
}

bool RoomPropsObj::UpLevel(int targetLevel) {
    // From level 1 only 2 is accepted; 1 and 3 are both refused.
    if (targetLevel - level != 1) {
        engine::Log::Error(m_propName + "升级不正确,原始等级" + std::to_string(level) + ",目标等级" +
                           std::to_string(targetLevel));
        return false;
    }
    // Looked up before anything changes, so a missing record leaves level, record and sprites as
    // they were.
    const SingleProp* record = FindRecord(m_propName, targetLevel);
    if (!record) {
        engine::Log::Error(m_propName + "找不到升级数据");
        return false;
    }
    level = targetLevel;
    m_singleProp = record;
    ShowLevelSprites(*record);
    // Comes last, so an override already finds the new level, record and sprites in place.
    OnLevelUp(level);
    return true;
}

void RoomPropsObj::ShowLevelSprites(const SingleProp& record) {
    engine::SpriteRenderer* body = defaultSpriteRender.Get();
    if (!body) return;
    // With one sprite the body shows it. With two, sprite2 goes to the body and sprite moves to
    // the head, drawn above it.
    if (record.sprite2.IsEmpty()) {
        body->SetSprite(WorldSprites::Get(record.sprite.name, AtlasType::道具));
        return;
    }
    engine::SpriteRenderer& head = EnsureHead();
    body->SetSortingOrder(kBodyOrder);
    head.SetSortingOrder(kHeadOrder);
    body->SetSprite(WorldSprites::Get(record.sprite2.name, AtlasType::道具));
    head.SetSprite(WorldSprites::Get(record.sprite.name, AtlasType::道具));
}

// A level may bring a head sprite although level 1 had none: the head is made when needed.
engine::SpriteRenderer& RoomPropsObj::EnsureHead() {
    if (engine::SpriteRenderer* head = headSpriteRender.Get()) return *head;
    // As a child of the prop, the head follows its position and shrinks with its pulses.
    engine::GameObject& object = scene().CreateGameObject(std::string(kHeadName), &transform());
    auto* head = object.AddComponent<engine::SpriteRenderer>();
    headSpriteRender = head;
    return *head;
}

bool RoomPropsObj::IsValid() const {
    return !isDeath && !isDestroy && !IsDestroyed() && gameObject().activeInHierarchy();
}

float RoomPropsObj::BloodPercent() const {
    // A fraction from 0 to 1 rather than a percentage: 30 of 120 gives 0.25. The test avoids
    // dividing by zero.
    return totalBlood > 0.0f ? blood / totalBlood : 0.0f;
}

// Stops only the pulses: a door tapped while it slides keeps sliding.
void RoomPropsObj::OnClickAnime() {
    if (isDestroy) return;
    // Both pulses drive the same scale, so a running hit pulse would compete with the click.
    beAttackSequence.Rewind();
    onClickSequence.Rewind();
    // A pulse cut off midway could otherwise leave the prop small, and a new one would start from
    // that size.
    transform().SetLocalScale(engine::Vector3::One());
    if (onClickSequence.IsActive()) {
        onClickSequence.Restart();
    } else {
        onClickSequence = Pulse(kClickScale, kClickHalfSeconds);
    }
}

void RoomPropsObj::DoBeAttackAnime() {
    if (isDestroy) return;
    transform().SetLocalScale(engine::Vector3::One());
    if (beAttackSequence.IsActive()) {
        beAttackSequence.Restart();
    } else {
        // Reached on the first hit, when no sequence exists yet; later hits restart this one.
        beAttackSequence = Pulse(kHitScale, kHitHalfSeconds);
    }
}

// Kept after it plays, to be restarted; it goes with the prop's object.
engine::Sequence RoomPropsObj::Pulse(float scale, float halfSeconds) {
    engine::Sequence pulse = engine::Tween::NewSequence();
    // Shrinks, then returns to 1, each taking halfSeconds: a click goes to 0.9 and back in 0.2
    // seconds, a hit to 0.98 and back in 0.1.
    pulse.Append(engine::Tween::Scale(transform(), scale, halfSeconds))
        .Append(engine::Tween::Scale(transform(), 1.0f, halfSeconds))
        .SetTarget(gameObject());
    // Without this the finished sequence would be killed, and the IsActive checks would build a
    // new one for every pulse.
    pulse.SetAutoKill(false);
    return pulse;
}

engine::SpriteRenderer* RoomPropsObj::HeadSpriteRender() const {
    return headSpriteRender.Get();
}
engine::SpriteRenderer* RoomPropsObj::DefaultSpriteRender() const {
    return defaultSpriteRender.Get();
}
RoomController* RoomPropsObj::AttachRoom() const {
    return m_roomCtr.Get();
}

}  // namespace hushvale
