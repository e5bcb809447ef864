/*
 * Checks the broom weapon from its reload arithmetic up to whole shots in a simulated room. A shot
 * starts either from a ghost standing in the range trigger or from a direct call to
 * OnWeaponCatchGhost; it adds to the room's hurt record when fired, while the ghost's own hurt
 * list and the room's hit event follow when the bullet arrives. The tests therefore read three
 * places: the room record for shots, the bullet pool for flight and return, and the ghost for
 * hits. Their run times are chosen to fall between reloads, so changing one can change the
 * expected count.
 */
#include <gtest/gtest.h>

#include <string>

#include "DefenceTest.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/defence/BulletController.h"
#include "game/defence/BulletObj.h"
#include "game/defence/FlyWeaponPropObj.h"
#include "game/world/RoomController.h"
#include "game/world/WorldLayers.h"

namespace defence_test {
namespace {

using hushvale::BulletObj;
using hushvale::FlyWeaponPropObj;
using hushvale::RoomEventType;

// The shipped broom: attack 24 and range 3.75 at level 1; 64 and 4.25 at level 3.
constexpr int kLevel1Attack = 24;
constexpr float kLevel1Range = 3.75f;
constexpr double kFineFrame = 0.01;  // fine enough to tell 4 reload ticks from 5
constexpr const char* kNoBullet = "没有充足的子弹了";

// A missing renderer or sprite gives an empty name, so a test that expects a sprite fails on the
// comparison instead of crashing.
std::string SpriteName(const engine::SpriteRenderer* renderer) {
    return renderer && renderer->sprite() ? renderer->sprite()->name : std::string();
}

// IsFlying is added as 0 or 1. It is not the same as being active: a bullet that has hit is still
// active for a while but no longer flies.
int Flying(const hushvale::BulletController& bullets) {
    int flying = 0;
    for (const auto& bullet : bullets.Bullets()) flying += bullet->IsFlying();
    return flying;
}

class BroomTest : public DefenceTest {
protected:
    // The base constructor has already built the room, which BuildBroom needs to place the broom
    // on its cell.
    BroomTest() : broom(BuildBroom()) {}

    // Seconds from a shot until the broom may fire again, to the fine frame.
    double MeasureReload() {
        // The shot is started by hand at a ghost far outside the range, so the trigger cannot fire
        // again the moment the reload ends and hide the result.
        ShotGhost& ghost = SpawnShotGhost(kFarAway);
        EXPECT_TRUE(broom.OnWeaponCatchGhost(&ghost));
        double elapsed = 0.0;
        // The 5 s cap keeps a broom that never reloads from hanging the test; the returned time
        // then lies above the limit the caller checks.
        while (!broom.CanAttack() && elapsed < 5.0) {
            Run(kFineFrame, kFineFrame);
            elapsed += kFineFrame;
        }
        return elapsed;
    }

    FlyWeaponPropObj& broom;
};

struct ReloadCase {
    float gunAttackSpeed;
    int ticks;
};

class ReloadTicksTest : public ::testing::TestWithParam<ReloadCase> {};

TEST_P(ReloadTicksTest, TicksFollowTheRoomsAttackSpeedBonus) {
    EXPECT_EQ(FlyWeaponPropObj::ReloadTicks(GetParam().gunAttackSpeed), GetParam().ticks);
}

// The expected ticks fit 10 / (1 + bonus) cut to a whole number: 10 / 1.5 = 6.67 gives 6 and 10 /
// 2.5 gives 4. The ends are bounded: a bonus of 100 still leaves 1 tick, and -1, which would make
// the divisor zero, gives the plain 10. The sums and differences stand for bonuses being added and
// taken away again.
INSTANTIATE_TEST_SUITE_P(Bonuses, ReloadTicksTest,
                         ::testing::Values(ReloadCase{0.0f, 10}, ReloadCase{0.5f, 6}, ReloadCase{1.0f, 5},
                                           ReloadCase{1.5f, 4}, ReloadCase{0.5f + 1.0f, 4},
                                           ReloadCase{1.5f - 1.0f, 6}, ReloadCase{-1.0f, 10},
                                           ReloadCase{100.0f, 1}));

TEST_F(BroomTest, IsBuiltWithItsRangeHeadAndBulletPool) {
    EXPECT_EQ(broom.mPropType(), hushvale::PropType::扫把);
    EXPECT_EQ(broom.gameObject().layer(), hushvale::WorldLayers::kFlyWeapon);
    EXPECT_EQ(broom.AttackValue(), kLevel1Attack);
    EXPECT_FLOAT_EQ(broom.AttackRange(), kLevel1Range);
    ASSERT_NE(broom.WeaponTrigger(), nullptr);
    EXPECT_FLOAT_EQ(broom.WeaponTrigger()->radius(), kLevel1Range);
    EXPECT_EQ(broom.WeaponTrigger()->gameObject().layer(), hushvale::WorldLayers::kWeaponAttackCheck);
    EXPECT_EQ(SpriteName(broom.HeadSpriteRender()), "1扫把");
    EXPECT_EQ(SpriteName(broom.DefaultSpriteRender()), "1扫把底座");
    EXPECT_FLOAT_EQ(broom.HeadSpriteRender()->transform().localPosition().y, 0.1f);

    hushvale::BulletController* bullets = broom.Bullets();
    ASSERT_NE(bullets, nullptr);
    ASSERT_EQ(bullets->Bullets().size(), 3u);
    for (const auto& bullet : bullets->Bullets()) {
        // Bullets wait in the pool inactive; being active is what marks one as taken.
        EXPECT_FALSE(bullet->ActiveSelf());
        EXPECT_EQ(SpriteName(bullet->GetComponent<engine::SpriteRenderer>()), "扫把子弹1");
        EXPECT_EQ(bullet->SortingOrder(), static_cast<int>(hushvale::TileLayer::Top));
        EXPECT_EQ(bullet->gameObject().layer(), hushvale::WorldLayers::kBulletObj);
    }
    EXPECT_FALSE(m_log.Contains(engine::LogSeverity::Error, "broom"));
}

TEST_F(BroomTest, ALevelUpRereadsAttackRangeAndBulletSprite) {
    ASSERT_TRUE(broom.UpLevel(2));
    ASSERT_TRUE(broom.UpLevel(3));
    EXPECT_EQ(broom.AttackValue(), 64);
    EXPECT_FLOAT_EQ(broom.WeaponTrigger()->radius(), 4.25f);
    // The bullets already in the pool must change sprite too, since the level-up keeps using them.
    for (const auto& bullet : broom.Bullets()->Bullets())
        EXPECT_EQ(SpriteName(bullet->GetComponent<engine::SpriteRenderer>()), "扫把子弹2");
}

// A ghost standing in range is shot at once a reload (1 s without bonus) while it stays.
TEST_F(BroomTest, FiresOnlyWhileAGhostIsInRangeAndAgainAfterEachReload) {
    // The broom's centre is (2.5, 3.5), so this ghost stands 6 units away, beyond the 3.75 range
    // even with its own 0.3 radius. kInRange is 2 units away.
    ShotGhost& ghost = SpawnShotGhost(kOutOfRange);
    Run(0.5);
    EXPECT_EQ(room.TotalGhostHurtRecord(), 0);

    MoveTo(ghost.gameObject(), kInRange);
    Run(0.1);
    EXPECT_EQ(room.TotalGhostHurtRecord(), kLevel1Attack);
    EXPECT_FALSE(broom.CanAttack());
    EXPECT_TRUE(m_log.Contains("鬼被房间Room的道具1扫把的攻击范围"));

    // About 1.35 s have passed since the ghost came in: enough for the second shot after a reload
    // of roughly 1 s, too early for a third, hence exactly 48.
    Run(1.25);
    EXPECT_EQ(room.TotalGhostHurtRecord(), 2 * kLevel1Attack) << "re-entered once the range came back on";

    MoveTo(ghost.gameObject(), kOutOfRange);
    // Long enough for the second reload to end, so the broom is ready and holds its fire just for
    // want of a ghost.
    Run(2.0);
    EXPECT_EQ(room.TotalGhostHurtRecord(), 2 * kLevel1Attack);
    EXPECT_TRUE(broom.CanAttack());
}

TEST_F(BroomTest, AGhostThatLeftDuringTheReloadIsNotShotUntilItComesBack) {
    ShotGhost& ghost = SpawnShotGhost(kInRange);
    Run(0.1);
    ASSERT_EQ(room.TotalGhostHurtRecord(), kLevel1Attack);
    MoveTo(ghost.gameObject(), kOutOfRange);
    // The reload ends in this stretch with nobody in range; a broom that remembered its last ghost
    // would fire here.
    Run(1.5);
    EXPECT_EQ(room.TotalGhostHurtRecord(), kLevel1Attack);
    MoveTo(ghost.gameObject(), kInRange);
    Run(0.1);
    EXPECT_EQ(room.TotalGhostHurtRecord(), 2 * kLevel1Attack);
}

TEST_F(BroomTest, TheHeadTurnsToTheGhost) {
    // The head sits 0.1 above the cell's centre, at (2.5, 3.6), so the direction to the ghost is
    // exactly (1, 0) and the sprite's up axis must turn onto it.
    ShotGhost& ghost = SpawnShotGhost({5.0f, 3.6f});  // due right of the head
    ASSERT_TRUE(broom.OnWeaponCatchGhost(&ghost));
    const engine::Vector3 up = broom.HeadSpriteRender()->transform().up();
    EXPECT_NEAR(up.x, 1.0f, 1e-4f);
    EXPECT_NEAR(up.y, 0.0f, 1e-4f);
}

TEST_F(BroomTest, RefusesWhileReloadingAndWithoutAGhost) {
    ShotGhost& ghost = SpawnShotGhost(kFarAway);
    // The refused null ghost must not start a reload, or the next call would be refused as well.
    EXPECT_FALSE(broom.OnWeaponCatchGhost(nullptr));
    EXPECT_TRUE(broom.OnWeaponCatchGhost(&ghost));
    EXPECT_FALSE(broom.OnWeaponCatchGhost(&ghost));
    EXPECT_EQ(room.TotalGhostHurtRecord(), kLevel1Attack);
}

TEST_F(BroomTest, AFourthShotWithThreeBulletsInFlightIsLostButCountsAndReloads) {
    // At this distance no bullet arrives during the four seconds, so the first three stay out and
    // the pool is empty for the fourth shot.
    ShotGhost& ghost = SpawnShotGhost(kFarAway);
    for (int shot = 0; shot < 4; ++shot) {
        // The call reports success for the fourth shot too: the missing bullet shows in the error
        // log, while the record still grows to 4 * 24 = 96.
        ASSERT_TRUE(broom.OnWeaponCatchGhost(&ghost)) << shot;
        Run(1.0);
    }
    EXPECT_EQ(Flying(*broom.Bullets()), 3);
    int lost = 0;
    for (const auto& entry : m_log.Entries())
        lost += entry.severity == engine::LogSeverity::Error && entry.line == kNoBullet;
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(room.TotalGhostHurtRecord(), 4 * kLevel1Attack);
    EXPECT_TRUE(broom.CanAttack()) << "reloaded after the lost shot";
}

TEST_F(BroomTest, ABulletHurtsTheGhostItReachesAndTellsTheRoom) {
    world_test::ListeningProp& listener = AddListener(room, kSupportCell);
    ShotGhost& ghost = SpawnShotGhost(kInRange);
    // Enough for the bullet to cover the 2 units, yet shorter than a reload, so there is a single
    // hit to examine.
    Run(0.6);
    ASSERT_EQ(ghost.hurts.size(), 1u);
    EXPECT_EQ(ghost.hurts[0].room, &room);
    EXPECT_FLOAT_EQ(ghost.hurts[0].attack, static_cast<float>(kLevel1Attack));
    EXPECT_TRUE(m_log.Contains("bullet attack ghost"));
    int hits = 0;
    for (const auto& heard : listener.heard) {
        if (heard.type != RoomEventType::OnBulletHitGhost) continue;
        ++hits;
        // The room hears the weapon as the sender, not the bullet.
        EXPECT_EQ(heard.sender, &broom);
    }
    EXPECT_EQ(hits, 1);

    // The spent bullet stays hidden where it hit, then goes back to its pool a second later.
    const BulletObj& spent = *broom.Bullets()->Bullets()[0];
    EXPECT_FALSE(spent.IsFlying());
    EXPECT_TRUE(spent.ActiveSelf());
    // With its trigger off, the spent bullet cannot hit a second time while it waits.
    EXPECT_FALSE(spent.Trigger()->enabled());
    Run(1.0);
    EXPECT_FALSE(spent.ActiveSelf());
}

TEST_F(BroomTest, ABulletWhoseTargetLeavesTheSceneVanishesWithoutAHit) {
    world_test::ListeningProp& listener = AddListener(room, kSupportCell);
    ShotGhost& ghost = SpawnShotGhost(kFarAway);
    ASSERT_TRUE(broom.OnWeaponCatchGhost(&ghost));
    Run(0.2);
    const BulletObj& bullet = *broom.Bullets()->Bullets()[0];
    ASSERT_TRUE(bullet.IsFlying());

    // Switched off in mid-flight, the target can no longer be reached. The bullet goes back at
    // once, without the one-second wait that follows a hit.
    ghost.gameObject().SetActive(false);
    Run(0.1);
    EXPECT_FALSE(bullet.IsFlying());
    EXPECT_FALSE(bullet.ActiveSelf());
    EXPECT_TRUE(ghost.hurts.empty());
    EXPECT_TRUE(listener.heard.empty());
    EXPECT_EQ(room.TotalGhostHurtRecord(), kLevel1Attack) << "counted when fired";
}

TEST_F(BroomTest, ReloadLastsItsTicks) {
    // Ten ticks of 0.1 s make 1.0 s. The upper limit allows one more tick and one frame, and the
    // 1e-6 absorbs rounding from adding up 0.01 steps.
    const double reload = MeasureReload();
    EXPECT_GE(reload, 1.0 - 1e-6);
    EXPECT_LE(reload, 1.1 + kFineFrame);
}

TEST_F(BroomTest, AShockSwitchesTheBroomOffForThreeSeconds) {
    ShotGhost& ghost = SpawnShotGhost(kInRange);
    Run(0.1);
    ASSERT_EQ(room.TotalGhostHurtRecord(), kLevel1Attack);
    broom.OnShockSkillAttack();  // the running reload is cancelled, not added to
    EXPECT_FALSE(broom.WeaponTrigger()->enabled());
    // The shock lasts until about 3.1 s after the start, so at 2.9 s the broom is still off. The
    // next 0.5 s brings the second shot; had the remaining 0.9 s of reload been added, it would
    // come too late.
    Run(2.8);
    EXPECT_EQ(room.TotalGhostHurtRecord(), kLevel1Attack);
    EXPECT_FALSE(broom.CanAttack());
    Run(0.5);
    EXPECT_EQ(room.TotalGhostHurtRecord(), 2 * kLevel1Attack);
    (void)ghost;
}

TEST_F(BroomTest, ADeadBroomTakesItsBulletPoolWithIt) {
    // The handle is taken before the death because it turns false once the pool is destroyed,
    // which a plain pointer could not show. The frame after SetDeath lets the removal take effect.
    const engine::Handle<hushvale::BulletController> bullets(broom.Bullets());
    broom.SetDeath(false);
    Frames(1);
    EXPECT_FALSE(bullets);
}

}  // namespace
}  // namespace defence_test
