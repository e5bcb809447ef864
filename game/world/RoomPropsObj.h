#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"  // the handle needs it complete
#include "game/ghosts/IGhostTarget.h"
#include "game/match/GameEnums.h"

namespace engine {
class ComponentRegistry;
class SpriteRenderer;
}  // namespace engine

namespace hushvale {

class RoomController;
struct CombatPowerTally;
struct SingleProp;

// Everything that stands in a room and can be built, raised, struck or destroyed: its
// identity (the configuration key and type), level and per-level record, blood, death,
// and the pulses all props share. Only the door has blood; every other prop dies from
// its first blow.
class RoomPropsObj : public engine::Component, public IGhostTarget {
public:
    // A ghost's blow on a prop, and a prop broken by one.
    static constexpr std::string_view kHitEffect = "猎梦者攻击门";

    static void Register(engine::ComponentRegistry& registry);

    // Stores the owning room and the prop's cell.
    virtual void Init(RoomController& room, engine::Vector3 cell);
    virtual void OnAttack(float attack);
    // Destroys the prop at once and tells the room.
    virtual void SetDeath(bool playDestroyEff);
    // After a successful UpLevel.
    virtual void OnLevelUp(int newLevel);
    // A trigger contact with the prop's area begins or ends.
    virtual void OnAreaEnter(engine::Collider2D& other);
    virtual void OnAreaExit(engine::Collider2D& other);
    virtual void Reset() {}
    // The room was cleared (its survivor died).
    virtual void Stop() {}
    // What the prop adds to its room's combat power; a special prop counts once.
    virtual void CountCombatPower(CombatPowerTally& tally) const;

    // Exactly one level up; a refused or impossible step leaves the level as it was.
    bool UpLevel(int targetLevel);
    // False when dead or destroyed, else whether the object is active in the scene.
    bool IsValid() const override;
    void OnClickAnime();
    void DoBeAttackAnime();

    bool IsDestroy() const { return isDestroy; }
    // Inside the camera's view: only then does the prop make sounds.
    bool IsMusicSizeRange() const { return isInMusicRange; }
    // 0 for a prop without blood.
    float BloodPercent() const;
    float Blood() const { return blood; }
    float TotalBlood() const { return totalBlood; }
    bool IsDeath() const override { return isDeath; }
    int Level() const { return level; }
    const std::string& PropName() const { return m_propName; }
    PropType mPropType() const { return m_propType; }
    engine::SpriteRenderer* HeadSpriteRender() const;
    engine::SpriteRenderer* DefaultSpriteRender() const;
    RoomController* AttachRoom() const;
    // Null for a prop without configuration.
    const SingleProp* CurrentSingleProp() const { return m_singleProp; }
    engine::Vector3 TitlePos() const { return tilePos; }
    void SetTitlePos(engine::Vector3 cell) { tilePos = cell; }

protected:
    void Awake() override { OnCreated(); }
    void OnDestroy() override { OnDestroyed(); }
    void OnTriggerEnter2D(engine::Collider2D& other) override { OnAreaEnter(other); }
    void OnTriggerExit2D(engine::Collider2D& other) override { OnAreaExit(other); }

    // Reads the identity from the body sprite's name.
    virtual void OnCreated();
    virtual void OnDestroyed();

    bool isDestroy = false;
    bool isInMusicRange = false;
    float blood = 0.0f;
    float totalBlood = 0.0f;
    bool isDeath = false;
    int level = 1;
    std::string m_propName;
    PropType m_propType = PropType::Base;
    engine::Handle<engine::SpriteRenderer> defaultSpriteRender;
    engine::Handle<engine::SpriteRenderer> headSpriteRender;
    engine::Handle<RoomController> m_roomCtr;
    engine::Vector3 tilePos;
    const SingleProp* m_singleProp = nullptr;  // owned by ConfigController for the run
    engine::Sequence onClickSequence;
    engine::Sequence beAttackSequence;

private:
    void ShowLevelSprites(const SingleProp& record);
    engine::SpriteRenderer& EnsureHead();
    engine::Sequence Pulse(float scale, float halfSeconds);
};

}  // namespace hushvale
