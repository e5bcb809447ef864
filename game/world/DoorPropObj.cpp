/*
 * Runs a room's door through its life: blood and its gauge, blows, regeneration, repair, and a
 * possible revival before it breaks. OnBloodChange takes partial changes and OnTotalBloodChange a
 * full refill, and both repaint the gauge. A blow enters at OnAttack; a death asked for through
 * SetDeath may wait on an offer, whose answer comes back to OnRevivalGranted or
 * OnRevivalCancelled. Regeneration starts once the door's own room registers, while repair and
 * shield run as timed routines beside it.
 */
#include "game/world/DoorPropObj.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/routines/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTiming.h"
#include "framework/audio/QirMusicMgr.h"
#include "game/data/ConfigController.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/presentation/AttackEffController.h"
#include "game/presentation/BloodController.h"
#include "game/presentation/GameEffController.h"
#include "game/world/IRoomCharactor.h"
#include "game/world/RoomController.h"
#include "game/world/UpLevelPlaceObj.h"
#include "game/world/WorldSprites.h"

namespace hushvale {
namespace {

constexpr std::string_view kRepairSound = "维修门";
constexpr int kRepairTicks = 5;
constexpr float kTickSeconds = 1.0f;
constexpr engine::Vector3 kRepairSwing{0.0f, 0.0f, 40.0f};  // degrees
constexpr float kRepairSwingSeconds = 0.5f;
constexpr int kRepairOrder = static_cast<int>(TileLayer::Top);
// One above the frame, so the coloured fill is sorted over it.
constexpr int kBloodFillOrder = static_cast<int>(TileLayer::PropBlood) + 1;
constexpr int kBloodFrameOrder = static_cast<int>(TileLayer::PropBlood);
// Clear above the door, so the gauge never reads as part of it.
constexpr engine::Vector3 kBloodBarOffset{0.0f, 0.72f, 0.0f};
// The gauge's colour by the door's health: green, then yellow, then red once it is weak.
constexpr float kHealthyBloodFraction = 0.6f;
// These names are both the key for the atlas lookup and what ShowBloodBar compares with the
// current sprite's name. If the two differed, the sprite would be fetched anew on every blood
// change.
constexpr std::string_view kHealthyFill = "bar_world_green";
constexpr std::string_view kHurtFill = "bar_world_yellow";
constexpr std::string_view kWeakFill = "bar_world_red";

}  // namespace

void DoorPropObj::Register(engine::ComponentRegistry& registry) {
    registry.Register<DoorPropObj>("DoorPropObj")
        .Field("mRepairObj", &DoorPropObj::mRepairObj)
        .Field("repairSecond", &DoorPropObj::repairSecond)
        .Field("mBloodController", &DoorPropObj::mBloodController)
        .Field("attackEffect", &DoorPropObj::attackEffect)
        .Field("hoodEffObj", &DoorPropObj::hoodEffObj)
        .Field("iceEffObj", &DoorPropObj::iceEffObj)
        .Field("anitHurObj", &DoorPropObj::anitHurObj);
}

void DoorPropObj::OnCreated() {
    RoomPropsObj::OnCreated();
    m_propType = PropType::铁门;
    PlaceBloodBar();
    if (AttackEffController* flash = attackEffect.Get()) {
        flash->transform().SetParent(&transform(), false);
        flash->transform().SetLocalPosition({});
    }
    // Level 1 gives the door its first blood and paints the gauge, which PlaceBloodBar has already
    // attached.
    OnLevelUp(1);
    if (engine::SpriteRenderer* repair = mRepairObj.Get()) {
        repair->SetSortingOrder(kRepairOrder);
        repair->gameObject().SetActive(false);
    }
    GameResponse::OnRoomRegister.Subscribe(*this,
                                           [this](int, RoomController* room) { OnRoomRegister(room); });
    ShowEffect(hoodEffObj, false);
    ShowEffect(iceEffObj, false);
    ShowEffect(anitHurObj, false);
}

void DoorPropObj::OnDestroyed() {
    // The swing loops endlessly and would not end by itself, so it is stopped before the base
    // class tears the door down.
    m_repairSpin.Kill();
    RoomPropsObj::OnDestroyed();
}

// A new level also heals: a door at 40 of 100 that rises to a level with 250 blood stands at 250
// of 250. Without a record, or with no blood in it, the door keeps what it has.
void DoorPropObj::OnLevelUp(int newLevel) {
    const ConfigController* config = ConfigController::Instance();
    const SingleProp* record = config ? config->GetSinglePropConfig(m_propName, newLevel) : nullptr;
    if (!record || record->blood <= 0) return;
    engine::Log::Debug("升级后成功刷新血量" + std::to_string(record->blood));
    OnTotalBloodChange(static_cast<float>(record->blood));
}

// Healing stops at the total: 98 of 100 plus 5 gives 100. A door already full returns early, so
// its regeneration ticks do not repaint the gauge. At zero or below the gauge keeps its last
// picture.
void DoorPropObj::OnBloodChange(float newBlood) {
    const float capped = std::min(newBlood, totalBlood);
    if (capped == blood) return;
    blood = capped;
    if (blood > 0.0f) ShowBloodBar();
}

void DoorPropObj::OnTotalBloodChange(float newTotalBlood) {
    blood = newTotalBlood;
    totalBlood = newTotalBlood;
    if (blood > 0.0f) ShowBloodBar();
}

void DoorPropObj::PlaceBloodBar() {
    BloodController* bar = mBloodController.Get();
    if (!bar) return;
    if (engine::SpriteRenderer* fill = bar->BloodSprite()) fill->SetSortingOrder(kBloodFillOrder);
    if (engine::SpriteRenderer* frame = bar->BaseSprite()) frame->SetSortingOrder(kBloodFrameOrder);
    bar->transform().SetParent(&transform(), false);
    bar->transform().SetLocalPosition(kBloodBarOffset);
}

// The comparisons are strict, so a fraction of exactly 0.6 no longer counts as green.
void DoorPropObj::ShowBloodBar() {
    BloodController* bar = mBloodController.Get();
    if (!bar) return;
    const float percent = BloodPercent();
    bar->SetPercent(percent);
    engine::SpriteRenderer* fill = bar->BloodSprite();
    const std::string_view colour = percent > kHealthyBloodFraction ? kHealthyFill
                                    : percent > kWeakBloodFraction   ? kHurtFill
                                                                     : kWeakFill;
    // The atlas is asked only when the colour changes; if it has no such sprite, the old one stays
    // and the next repaint tries again.
    if (fill && (!fill->sprite() || fill->sprite()->name != colour))
        if (engine::SpritePtr sprite = WorldSprites::Get(colour, AtlasType::UI)) fill->SetSprite(sprite);
}

void DoorPropObj::OnAttack(float attack) {
    if (isProteced || isDeath || isDestroy) return;
    RoomController* room = m_roomCtr.Get();
    // The room's record takes the whole blow, even the part beyond the blood that was left.
    if (attack > 0.0f && room) room->SetTotalDoorHurtRecord(room->TotalDoorHurtRecord() + attack);
    DoBeAttackAnime();
    // Both values are taken before the base call, since a revival answered at once can refill the
    // door during it. A blow of 40 on 30 blood must still count as lethal when the door comes back
    // with 250. The weak-door trigger reads the earlier blood too, so the hit that first brings
    // the door under the limit does not raise it, but the next one does.
    const float before = blood;
    const bool lethal = blood - attack <= 0.0f;
    RoomPropsObj::OnAttack(attack);
    if (isDeath) {
        if (room) {
            if (UpLevelPlaceObj* place = room->DoorUpLevlPlace()) place->Stop();
        }
        return;
    }
    // The check reads the blood before this hit; listeners keep their own cooldown.
    if (totalBlood > 0.0f && before / totalBlood <= kWeakBloodFraction && room)
        room->OnDoorBlood30PercentTrigger(*this);
    if (GameEffController* effects = GameEffController::Instance())
        effects->PlayEff(kHitEffect, transform().position(), 0);
    if (AttackEffController* flash = attackEffect.Get()) flash->Show();
    // A lethal blow that did not break the door left it to its revival: waiting at no
    // blood, or refilled already; the blow is not taken from the refilled door.
    if (!lethal) OnBloodChange(blood - attack);
}

// While an offer is open, further lethal blows end here, so the player is not asked twice. Other
// doors, and offers that were not made, go straight on to the base class.
void DoorPropObj::SetDeath(bool playDestroyEff) {
    if (isDeath || m_revivalPending) return;
    if (IsPlayersClassicDoor()) {
        // The answer may come after the door is gone; the handle then yields null and the answer
        // is dropped, where a plain pointer would dangle.
        const engine::Handle<DoorPropObj> self(this);
        // Pending before asking: an offer may answer at once, and its answer clears it.
        m_revivalPending = true;
        const bool offered = GameMain::Instance()->OfferDoorRevival(
            [self, playDestroyEff] {
                if (DoorPropObj* door = self.Get()) door->OnRevivalCancelled(playDestroyEff);
            },
            [self] {
                if (DoorPropObj* door = self.Get()) door->OnRevivalGranted();
            });
        // The flag is left alone here: an answer that came at once has already cleared it, and a
        // later one still will.
        if (offered) return;
        // With no offer made, the flag must not stay set, or the check at the top would refuse
        // every later death.
        m_revivalPending = false;
    }
    RoomPropsObj::SetDeath(playDestroyEff);
}

// True only in a classic match, for the door its room currently names as its own, with a player's
// character attached to that room. SetDeath relies on the match check when it uses GameMain
// without testing it again.
bool DoorPropObj::IsPlayersClassicDoor() const {
    const GameMain* match = GameMain::Instance();
    const RoomController* room = m_roomCtr.Get();
    if (!match || match->mGameType != GameType::Classic || !room || room->DoorObj() != this) return false;
    const IRoomCharactor* owner = room->AttachCharactor();
    return owner && owner->IsMine();
}

void DoorPropObj::OnRevivalCancelled(bool playDestroyEff) {
    m_revivalPending = false;
    // Goes to the base class directly, because the door's own SetDeath would make the offer again.
    RoomPropsObj::SetDeath(playDestroyEff);
}

// A door at its top level has no next level to rise to; it is refilled where it stands.
void DoorPropObj::OnRevivalGranted() {
    m_revivalPending = false;
    if (!UpLevel(level + 1)) OnTotalBloodChange(totalBlood);
}

// The notification comes for any room, so others are filtered out. A repeated registration keeps
// the running routine; a second one would double the regeneration.
void DoorPropObj::OnRoomRegister(RoomController* room) {
    if (room != m_roomCtr.Get() || m_recoverRoutine != 0) return;
    m_recoverRoutine = StartRoutine(StartRecover());
}

engine::Routine DoorPropObj::StartRecover() {
    // Waits before adding, so the first share arrives one second after registration; the loop has
    // no end of its own.
    for (;;) {
        co_yield engine::Wait::Seconds(kTickSeconds);
        AddFraction(kRegenFractionPerSecond);
    }
}

void DoorPropObj::OnUserClickRepaireDoor() {
    if (!IsValid()) return;
    ShowRepairSpin();
    // A new click restarts the countdown; otherwise the earlier one would hide the picture in the
    // middle of the new repair.
    if (DelayHideRepairObjRoutine != 0) StopRoutine(DelayHideRepairObjRoutine);
    DelayHideRepairObjRoutine = StartRoutine(DelayHideRepairObj());
    StartRoutine(RepairTicks());
}

void DoorPropObj::ShowRepairSpin() {
    engine::SpriteRenderer* repair = mRepairObj.Get();
    if (!repair) return;
    engine::Transform& spinner = repair->transform();
    // The old swing is stopped and the angle reset, so a repeated click swings from 0 to 40
    // degrees again instead of starting from wherever the last one stood.
    m_repairSpin.Kill();
    spinner.SetLocalEulerAngles(engine::Vector3::Zero());
    repair->gameObject().SetActive(true);
    m_repairSpin = engine::Tween::LocalRotate(spinner, kRepairSwing, kRepairSwingSeconds)
                       .SetLoops(engine::TweenTiming::kEndless, engine::LoopType::Yoyo)
                       .SetEase(engine::Ease::Linear);
}

engine::Routine DoorPropObj::DelayHideRepairObj() {
    for (int second = 0; second < repairSecond; ++second) co_yield engine::Wait::Seconds(kTickSeconds);
    // Forgets the finished routine, so the next click does not try to stop it.
    DelayHideRepairObjRoutine = 0;
    m_repairSpin.Kill();
    if (engine::SpriteRenderer* repair = mRepairObj.Get()) repair->gameObject().SetActive(false);
}

engine::Routine DoorPropObj::RepairTicks() {
    for (int tick = 0; tick < kRepairTicks; ++tick) {
        // No wait before the first tick, so the click heals at once and the five ticks span four
        // seconds.
        if (tick > 0) co_yield engine::Wait::Seconds(kTickSeconds);
        AddFraction(kRepairFractionPerTick);
        if (auto* music = framework::QirMusicMgr::Instance()) music->PlaySound2D(kRepairSound);
    }
}

// Worth one repair tick, without the sound or the swinging picture.
void DoorPropObj::RecoverDoorBloodByProp() {
    AddFraction(kRepairFractionPerTick);
}

void DoorPropObj::Shield(float seconds) {
    StartRoutine(ShieldFor(seconds));
}

// The flag is shared with the energy hood: whichever protection ends first clears it.
engine::Routine DoorPropObj::ShieldFor(float seconds) {
    isProteced = true;
    ShowEffect(hoodEffObj, true);
    co_yield engine::Wait::Seconds(seconds);
    isProteced = false;
    ShowEffect(hoodEffObj, false);
}

void DoorPropObj::SetAntiHurt(bool antiHurt) {
    isAntiHurt = antiHurt;
    ShowEffect(anitHurObj, antiHurt);
}

void DoorPropObj::SetSlow(bool slow) {
    isSlow = slow;
    ShowEffect(iceEffObj, slow);
}

bool DoorPropObj::IsRepairShown() const {
    const engine::SpriteRenderer* repair = mRepairObj.Get();
    return repair && repair->gameObject().activeSelf();
}

// An effect that is not set or no longer exists is skipped, so a door works without it.
void DoorPropObj::ShowEffect(const engine::Handle<engine::GameObject>& effect, bool shown) {
    if (engine::GameObject* object = effect.Get()) object->SetActive(shown);
}

}  // namespace hushvale
