/*
 * Checks three launchers that fire on room events instead of on a range: the guillotine on a
 * ghost's blood danger, the talisman on a ghost's skill, the trap on a retreat. Each test raises
 * the event on the room with the ghost's marker as sender, then looks for active bullets in the
 * launcher's pool or lets time run and looks at the ghost. A bullet is out as soon as the event
 * call returns, so shots can be counted without stepping the engine.
 */
#include <gtest/gtest.h>

#include "DefenceTest.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/defence/BulletController.h"
#include "game/defence/BulletLauncherPropObj.h"
#include "game/defence/BulletObj.h"
#include "game/defence/DuanTouProObj.h"
#include "game/defence/FuZhouPropObj.h"
#include "game/defence/TrapPropObj.h"
#include "game/ghosts/GhostSelfTarget.h"
#include "game/world/RoomController.h"

namespace defence_test {
namespace {

using hushvale::BulletLauncherPropObj;
using hushvale::PropType;
using hushvale::RoomEventType;

constexpr float kGhostTotalBlood = 2000.0f;
constexpr int kCdSeconds = 20;

class LauncherTest : public DefenceTest {
protected:
    BulletLauncherPropObj& BuildLauncher(PropType type) {
        // The cast is unchecked, so pass launcher types only.
        return static_cast<BulletLauncherPropObj&>(Build(type, kSupportCell));
    }
    // How many bullets the launcher has out; they are taken back, so the pool never runs dry.
    static int TakeBackShots(BulletLauncherPropObj& launcher) {
        int shots = 0;
        for (const auto& bullet : launcher.Bullets()->Bullets()) {
            // An active bullet is one that was fired since the last call, because the previous
            // call recycled the others.
            if (!bullet->ActiveSelf()) continue;
            ++shots;
            bullet->Recycle();
        }
        return shots;
    }
    // Once a second for `seconds`, as a ghost whose blood stays in danger would.
    int ShotsOverSeconds(BulletLauncherPropObj& launcher, ShotGhost& ghost, int seconds) {
        int shots = 0;
        // The order is event, count, then one second. With 20 rounds the events fall at 0 to 19 s
        // and the call ends at 20 s, so a following call raises its first event just as a 20 s
        // cooldown is over.
        for (int second = 0; second < seconds; ++second) {
            room.OnGhostBloodDanger(SelfTargetOf(ghost));
            shots += TakeBackShots(launcher);
            Run(1.0);
        }
        return shots;
    }
};

TEST_F(LauncherTest, LaunchersAreSpecialPropsWithTheirOwnBullets) {
    struct Case {
        PropType type;
        const char* name;
    };
    const Case cases[] = {
        {PropType::断头台, "断头台"}, {PropType::符咒弹射器, "符咒弹射器"}, {PropType::诱捕, "诱捕"}};
    engine::Vector3 cell = kSupportCell;
    for (const Case& c : cases) {
        auto& launcher = static_cast<BulletLauncherPropObj&>(Build(c.type, cell));
        EXPECT_EQ(launcher.PropName(), c.name);
        EXPECT_EQ(launcher.mPropType(), c.type);
        EXPECT_EQ(launcher.Level(), 1);
        ASSERT_NE(launcher.CurrentSingleProp(), nullptr) << c.name;
        ASSERT_NE(launcher.Bullets(), nullptr) << c.name;
        for (const auto& bullet : launcher.Bullets()->Bullets())
            EXPECT_EQ(bullet->SortingOrder(), static_cast<int>(hushvale::TileLayer::Eff)) << c.name;
        // The second and third launchers share this cell; that works because each one is killed
        // before the next is built.
        cell = kSecondSupportCell;
        launcher.SetDeath(false);
    }
    EXPECT_EQ(m_log.Count(engine::LogSeverity::Error), 0u);
}

TEST_F(LauncherTest, TheGuillotineFiresAtMostOnceInTwentySeconds) {
    BulletLauncherPropObj& guillotine = BuildLauncher(PropType::断头台);
    ShotGhost& ghost = SpawnShotGhost(kFarAway);
    EXPECT_EQ(ShotsOverSeconds(guillotine, ghost, kCdSeconds), 1);
    // The second round proves that the cooldown also ends: a launcher that fired once and stayed
    // silent would pass the first line alone.
    EXPECT_EQ(ShotsOverSeconds(guillotine, ghost, kCdSeconds), 1);
}

TEST_F(LauncherTest, TheGuillotineTakesATenthOfTheMaximumBloodWithoutRecordOrHitEvent) {
    world_test::ListeningProp& listener = AddListener(room, kSecondSupportCell);
    BulletLauncherPropObj& guillotine = BuildLauncher(PropType::断头台);
    ShotGhost& ghost = SpawnShotGhost(kInRange);
    // The damage is a share of the maximum blood, so the test fixes it: a tenth of 2000 is 200.
    ghost.SetTotalBlood(kGhostTotalBlood);
    room.OnGhostBloodDanger(SelfTargetOf(ghost));
    Run(1.0);
    ASSERT_EQ(ghost.hurts.size(), 1u);
    EXPECT_FLOAT_EQ(ghost.hurts[0].attack, kGhostTotalBlood * 0.1f);
    EXPECT_EQ(ghost.hurts[0].room, &room);
    // Unlike a broom's shot, this one leaves the room's hurt record untouched.
    EXPECT_EQ(room.TotalGhostHurtRecord(), 0);
    for (const auto& heard : listener.heard) EXPECT_NE(heard.type, RoomEventType::OnBulletHitGhost);
    for (const auto& bullet : guillotine.Bullets()->Bullets()) EXPECT_FALSE(bullet->ActiveSelf());
}

TEST_F(LauncherTest, TheTalismanAnswersAboutThreeSkillsInTen) {
    // A fixed seed makes the random draws, and so the count, repeatable.
    m_engine.random().Seed(20240611);
    BulletLauncherPropObj& talisman = BuildLauncher(PropType::符咒弹射器);
    ShotGhost& ghost = SpawnShotGhost(kFarAway);
    constexpr int kSkills = 2000;
    int shots = 0;
    for (int skill = 0; skill < kSkills; ++skill) {
        // No time passes between the skills, so the expected count also depends on the talisman
        // having no cooldown.
        room.OnGhostSkillTrigger(SelfTargetOf(ghost));
        shots += TakeBackShots(talisman);
    }
    // 600 expected; the binomial spread is about 20.
    EXPECT_GT(shots, 520);
    // The limits lie 80 to each side of 600, about four times the spread.
    EXPECT_LT(shots, 680);
}

TEST_F(LauncherTest, TheTalismanFreezesForThreeSecondsAndClingsUntilTheFreezeEnds) {
    m_engine.random().Seed(7);
    BulletLauncherPropObj& talisman = BuildLauncher(PropType::符咒弹射器);
    ShotGhost& ghost = SpawnShotGhost(kInRange);
    int fired = 0;
    // A skill is answered by chance, so it is repeated until a bullet is out.
    while (fired == 0) {
        room.OnGhostSkillTrigger(SelfTargetOf(ghost));
        for (const auto& bullet : talisman.Bullets()->Bullets()) fired += bullet->ActiveSelf();
    }
    Run(0.5);
    EXPECT_TRUE(ghost.IsFreezy());
    EXPECT_TRUE(ghost.hurts.empty());
    // The first shot is expected to take the first bullet of the pool.
    const hushvale::BulletObj& talismanBullet = *talisman.Bullets()->Bullets()[0];
    EXPECT_TRUE(talismanBullet.IsFlying()) << "still following";
    // The checks fall at 0.5, 2.0 and 3.5 s. The bullet has landed by the first, so at 2.0 s the
    // freeze still runs and the talisman stays visible without flying; a 3 s freeze is over by 3.5
    // s and the bullet is back in its pool.
    Run(1.5);
    EXPECT_FALSE(talismanBullet.IsFlying());
    EXPECT_TRUE(talismanBullet.ActiveSelf());
    Run(1.5);
    EXPECT_FALSE(talismanBullet.ActiveSelf());
}

TEST_F(LauncherTest, TheTrapHoldsARetreatingGhostWithItsOwnCooldown) {
    BulletLauncherPropObj& trap = BuildLauncher(PropType::诱捕);
    ShotGhost& ghost = SpawnShotGhost(kInRange);
    room.OnGhostGoAway(SelfTargetOf(ghost));
    Run(1.0);
    EXPECT_TRUE(ghost.IsTrapSelf());
    EXPECT_TRUE(ghost.IsFreezy());
    for (const auto& bullet : trap.Bullets()->Bullets()) EXPECT_FALSE(bullet->ActiveSelf());

    // One second after the first shot this event is refused. The 20 s that follow bring the total
    // to 21 s, past the cooldown.
    room.OnGhostGoAway(SelfTargetOf(ghost));
    EXPECT_EQ(TakeBackShots(trap), 0) << "cooling down";
    Run(kCdSeconds);
    room.OnGhostGoAway(SelfTargetOf(ghost));
    EXPECT_EQ(TakeBackShots(trap), 1);
}

// A room event that no ghost sent still starts the cooldown; nothing is fired.
TEST_F(LauncherTest, AnEventFromSomethingElseThanAGhostStartsTheCooldownWithoutAShot) {
    BulletLauncherPropObj& trap = BuildLauncher(PropType::诱捕);
    ShotGhost& ghost = SpawnShotGhost(kFarAway);
    // The door is a valid sender but no ghost marker, so there is nobody to aim at.
    room.OnGhostGoAway(*room.DoorObj());
    EXPECT_EQ(TakeBackShots(trap), 0);
    EXPECT_TRUE(trap.IsCooling());
    // A real ghost now gets no shot either, which shows that the empty event used up the
    // launcher's turn.
    room.OnGhostGoAway(SelfTargetOf(ghost));
    EXPECT_EQ(TakeBackShots(trap), 0);
}

TEST_F(LauncherTest, LaunchersHearOnlyTheirOwnEvent) {
    BulletLauncherPropObj& guillotine = BuildLauncher(PropType::断头台);
    ShotGhost& ghost = SpawnShotGhost(kFarAway);
    room.OnGhostGoAway(SelfTargetOf(ghost));
    room.OnGhostSkillTrigger(SelfTargetOf(ghost));
    EXPECT_EQ(TakeBackShots(guillotine), 0);
    // An event meant for another launcher must not start the cooldown, or it would block the next
    // real one.
    EXPECT_FALSE(guillotine.IsCooling());
}

}  // namespace
}  // namespace defence_test
