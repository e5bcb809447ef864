/*
 * Checks how the props of one built room upgrade, die, hear room events and add to the room's
 * combat power. The fixture builds the X-door room before each test body, so a test starts with a
 * level-1 bed, a door and free places to build on. Tests act on a prop directly or through the
 * room, then read back the prop, the place under it or the captured error log. Error texts are
 * matched literally, so rewording a log line in the game breaks tests here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/PropConfig.h"
#include "game/world/CombatPowerTally.h"
#include "game/world/RoomController.h"
#include "game/world/RoomPropsObj.h"
#include "game/world/UpLevelPlaceObj.h"

namespace world_test {
namespace {

using hushvale::PropType;
using hushvale::RoomEventType;
using hushvale::RoomPropsObj;

// Both cells carry a P mark in XDoorRoom(): the row ".kP.P.." is y = 3 counted from the bottom,
// with marks at x = 2 and x = 4. Moving a mark in that fixture means moving these cells too.
constexpr engine::Vector3 kEmptyPlace{2, 3, 0};
constexpr engine::Vector3 kOtherPlace{4, 3, 0};

// Gives an empty string for a null renderer or one without a sprite, so a missing picture fails a
// comparison instead of dereferencing null.
std::string SpriteName(const engine::SpriteRenderer* renderer) {
    return renderer && renderer->sprite() ? renderer->sprite()->name : std::string();
}

// The WorldTest base is constructed before the member initializer runs, so the world has booted by
// the time BuildRoom() is called.
class RoomPropTest : public WorldTest {
protected:
    RoomPropTest() : room(BuildRoom(XDoorRoom())) {}
    // Borrowed from the room's game object in the scene; the fixture does not own it.
    RoomController& room;
};

class OneBlowTest : public RoomPropTest, public ::testing::WithParamInterface<float> {};

// Only the door has blood: any other prop dies from its first blow, whatever the attack.
TEST_P(OneBlowTest, APropWithoutBloodDiesFromItsFirstBlow) {
    // Keep the pointer: after the blow BedProp() returns null, so the dead bed could not be
    // fetched again to read IsDeath().
    RoomPropsObj* bed = room.BedProp();
    bed->OnAttack(GetParam());
    EXPECT_TRUE(bed->IsDeath());
    EXPECT_EQ(room.BedProp(), nullptr);
    EXPECT_EQ(room.GetPointContainProp(room.BedObjTilePos()), nullptr) << "the place reads as empty again";
    EXPECT_TRUE(room.GetUpLevelPlaceObj(room.BedObjTilePos())->CheckEmpty());
}

// Zero is the edge case: a shortcut that ignores attacks of no strength would leave the bed
// standing and fail here.
INSTANTIATE_TEST_SUITE_P(Attacks, OneBlowTest, ::testing::Values(0.0f, 1.0f, 1000.0f));

TEST_F(RoomPropTest, UpLevelGoesExactlyOneLevelAndShowsItsSprite) {
    RoomPropsObj& bed = *room.BedProp();
    // Level 3 is two steps above the current level 1, so the call returns false and logs both
    // levels.
    EXPECT_FALSE(bed.UpLevel(3));
    EXPECT_TRUE(m_log.Contains(engine::LogSeverity::Error, "1默认小床升级不正确,原始等级1,目标等级3"));
    EXPECT_EQ(bed.Level(), 1);

    // The refusal must leave the bed usable: the step from 1 to 2 still works after it.
    ASSERT_TRUE(bed.UpLevel(2));
    EXPECT_EQ(bed.Level(), 2);
    EXPECT_EQ(SpriteName(bed.DefaultSpriteRender()), "2默认小床");
    EXPECT_EQ(bed.PropName(), "1默认小床") << "the key stays the level-1 name";
}

TEST_F(RoomPropTest, AFailedUpgradeLeavesTheLevelAsItWas) {
    RoomPropsObj& bed = *room.BedProp();
    // Climbs to the last level that has data. Each call has to ask for the current level plus one,
    // or it is refused.
    for (int level = 2; level <= 8; ++level) ASSERT_TRUE(bed.UpLevel(level));

    // Level 9 is one step above 8, so the step rule is met and the refusal comes from the missing
    // data instead. Raising the level before the lookup succeeds would leave the bed at 9.
    EXPECT_FALSE(bed.UpLevel(9));
    EXPECT_TRUE(m_log.Contains(engine::LogSeverity::Error, "1默认小床找不到升级数据"));
    EXPECT_EQ(bed.Level(), 8);
    EXPECT_EQ(bed.CurrentSingleProp()->level, 8);
}

TEST_F(RoomPropTest, APropWithASecondSpriteWearsItsHead) {
    // This prop has two pictures: the one named like the prop goes on the head child, and the one
    // ending in 底座 on the default renderer.
    RoomPropsObj* broom = room.CreateProp(PropType::Base, "1扫把", kEmptyPlace, false);
    ASSERT_NE(broom, nullptr);
    ASSERT_NE(broom->HeadSpriteRender(), nullptr);
    EXPECT_EQ(broom->HeadSpriteRender()->gameObject().name(), "道具头部");
    EXPECT_EQ(SpriteName(broom->HeadSpriteRender()), "1扫把");
    EXPECT_EQ(SpriteName(broom->DefaultSpriteRender()), "1扫把底座");
    // The head is drawn one step above its base, 4 over 3, so the base cannot cover it.
    EXPECT_EQ(broom->HeadSpriteRender()->sortingOrder(), 4);
    EXPECT_EQ(broom->DefaultSpriteRender()->sortingOrder(), 3);

    ASSERT_TRUE(broom->UpLevel(2));
    EXPECT_EQ(SpriteName(broom->HeadSpriteRender()), "2扫把");
    EXPECT_EQ(SpriteName(broom->DefaultSpriteRender()), "2扫把底座");
}

TEST_F(RoomPropTest, BadPropsAreRefusedWithAClearLine) {
    // The door comes from its template only.
    EXPECT_EQ(room.CreateProp(PropType::铁门, "1铁门1", kEmptyPlace, false), nullptr);
    EXPECT_TRUE(m_log.Contains(engine::LogSeverity::Error, "no prop class for 铁门"));
    // Every special prop has its template; a plain type has none.
    EXPECT_EQ(room.CreatePropByTemplate(PropType::Base, kEmptyPlace), nullptr);
    // The error names the template path that was tried, which ends in the type's name.
    EXPECT_TRUE(m_log.Contains(engine::LogSeverity::Error, "Props/Special/Base"));

    // An unknown name is handled differently from a bad type: the prop is still created and only
    // its data is missing. Code that reads CurrentSingleProp() must therefore allow for null.
    RoomPropsObj* unknown = room.CreateProp(PropType::Base, "选中3", kEmptyPlace, false);
    ASSERT_NE(unknown, nullptr);
    EXPECT_TRUE(m_log.Contains(engine::LogSeverity::Error, "选中3找不到对应的道具配置"));
    EXPECT_EQ(unknown->CurrentSingleProp(), nullptr);
}

TEST_F(RoomPropTest, TheUpArrowShowsOnlyOverAStandingProp) {
    hushvale::UpLevelPlaceObj& place = *room.GetUpLevelPlaceObj(room.BedObjTilePos());
    place.ShowUpLevelTip(true);
    EXPECT_TRUE(place.IsUpLevelTipShown());
    place.Stop();
    EXPECT_FALSE(place.IsUpLevelTipShown());

    place.ShowUpLevelTip(true);
    room.BedProp()->OnAttack(1.0f);
    // Asking for the arrow again after the death must have no effect, because the place no longer
    // has a standing prop to upgrade.
    place.ShowUpLevelTip(true);
    EXPECT_FALSE(place.IsUpLevelTipShown()) << "its prop died";

    hushvale::UpLevelPlaceObj& empty = *room.GetUpLevelPlaceObj(kEmptyPlace);
    empty.ShowUpLevelTip(true);
    EXPECT_FALSE(empty.IsUpLevelTipShown());
}

TEST_F(RoomPropTest, OfferedPlacesBlinkAndHideAgain) {
    room.ShowAllLevelPlace();
    hushvale::UpLevelPlaceObj& place = *room.GetUpLevelPlaceObj(kEmptyPlace);
    EXPECT_TRUE(place.gameObject().activeSelf());
    EXPECT_EQ(place.DefaultSpriteRender()->sortingOrder(), 5);
    // After one second the fade is partway through, so alpha is checked as strictly between 0 and
    // 1. A changed blink period could put this moment at an end of the fade and fail the test.
    Seconds(1.0);
    const float alpha = place.DefaultSpriteRender()->color().a;
    EXPECT_LT(alpha, 1.0f);
    EXPECT_GT(alpha, 0.0f);
    room.HideAllLevelPlace();
    EXPECT_FALSE(place.gameObject().activeSelf());
}

struct EventCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    // Takes a plain Component because some triggers accept one; the cases whose trigger wants a
    // prop cast it down.
    std::function<void(RoomController&, engine::Component&)> raise;
    RoomEventType type;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EventCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const EventCase& c, std::ostream* out) {
    *out << c.name;
}

class RoomEventTest : public RoomPropTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(RoomEventTest, ReachesEveryValidListenerInOrderWithItsSender) {
    ListeningProp& first = AddListener(room, kEmptyPlace);
    ListeningProp& deaf = AddListener(room, kOtherPlace);
    ListeningProp& last = AddListener(room, {1, 4, 0});
    // The deaf prop is added between two hearing ones, so the check on the last one also shows
    // that skipping a listener does not end the round.
    deaf.listening = false;
    RoomPropsObj& sender = *room.BedProp();

    GetParam().raise(room, sender);

    // These are ASSERTs because front() on an empty vector below would be undefined.
    ASSERT_EQ(first.heard.size(), 1u);
    ASSERT_EQ(last.heard.size(), 1u);
    EXPECT_TRUE(deaf.heard.empty());
    EXPECT_EQ(last.heard.front().type, GetParam().type);
    EXPECT_EQ(last.heard.front().sender, &sender);
}

INSTANTIATE_TEST_SUITE_P(
    Events, RoomEventTest,
    ::testing::Values(EventCase{"GhostSkill",
                                [](RoomController& r, engine::Component& s) { r.OnGhostSkillTrigger(s); },
                                RoomEventType::OnGhostSkillFreeEvent},
                      EventCase{"GhostBloodDanger",
                                [](RoomController& r, engine::Component& s) { r.OnGhostBloodDanger(s); },
                                RoomEventType::OnGhostBloodDangerEvent},
                      EventCase{"GhostGoAway",
                                [](RoomController& r, engine::Component& s) { r.OnGhostGoAway(s); },
                                RoomEventType::OnGhostGoAwayEvent},
                      EventCase{"WeakDoor",
                                [](RoomController& r, engine::Component& s) {
                                    // The cast holds because the test passes the bed, a
                                    // RoomPropsObj, as the sender.
                                    r.OnDoorBlood30PercentTrigger(static_cast<RoomPropsObj&>(s));
                                },
                                RoomEventType::OnDoorBlood30PercentEvent},
                      EventCase{"GunAttribute",
                                [](RoomController& r, engine::Component& s) {
                                    r.OnGunAttributeUpdateTrigger(static_cast<RoomPropsObj&>(s));
                                },
                                RoomEventType::OnGunAttributeUpdateEvent},
                      EventCase{"BulletHit",
                                [](RoomController& r, engine::Component& s) {
                                    r.OnBulletHitGhost(static_cast<RoomPropsObj&>(s));
                                },
                                RoomEventType::OnBulletHitGhost}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoomPropTest, ADestroyedListenerIsSkipped) {
    ListeningProp& gone = AddListener(room, kEmptyPlace);
    ListeningProp& kept = AddListener(room, kOtherPlace);
    // No frame runs between the blow and the event, so the dead listener has to be skipped at
    // once, not after a later cleanup.
    gone.OnAttack(1.0f);
    // The sender is itself a listener here, and it still hears its own event.
    room.OnGhostSkillTrigger(kept);
    EXPECT_EQ(kept.heard.size(), 1u);
}

// The shipped door has 400 blood at level 1.
constexpr float kDoorBlood = 400.0f;

// For an attack of 10 this is 400 * 1.0625 / 10 = 42.5, times 16 * 1.67 * 0.1, which gives 113.56.
// The attack is a divisor, so callers leave the term out when it is zero.
float DoorTerm(float ghostAttack) {
    return kDoorBlood * 1.0625f / ghostAttack * 16.0f * 1.67f * 0.1f;
}

// The shipped bed pays 2 coins a tick at level 1.
constexpr float kBedTerm = (0.5f * 2.0f + 0.8f * 0.0f) * 0.4f;

// The bed gives 1.0 * 0.4 = 0.4 and the door 113.56, so the room comes to about 113.96. The
// ghost's blood of 100 adds nothing, since no weapon stands in the room.
TEST_F(RoomPropTest, CombatPowerOfADoorAndABedThatPaysTwoCoins) {
    const float expected = (0.5f * 2.0f + 0.8f * 0.0f) * 0.4f + (0.0f + DoorTerm(10.0f));
    EXPECT_FLOAT_EQ(room.CalculateCommbatPower(100.0f, 10.0f), expected);
}

TEST_F(RoomPropTest, SpecialPropsCountAndDeadPropsDoNot) {
    // The type is set after the listener has joined the room, so the count has to read it when the
    // power is calculated.
    AddListener(room, kEmptyPlace).SetType(PropType::瞭望台);
    AddListener(room, kOtherPlace).SetType(PropType::取款机);
    ListeningProp& broken = AddListener(room, {1, 4, 0});
    broken.SetType(PropType::冰箱);
    broken.OnAttack(1.0f);
    // Two living special props give 0.2 each, so the sum is 0.4 + 0.4 + 113.56 = 114.36. Counting
    // the dead third one would make the first term 0.6.
    EXPECT_FLOAT_EQ(room.CalculateCommbatPower(100.0f, 10.0f), 0.2f * 2.0f + (kBedTerm + DoorTerm(10.0f)));
}

TEST_F(RoomPropTest, AGhostWithoutBloodOrAttackAddsNoInfiniteTerm) {
    // Blood divides the weapon term and attack divides the door term, so a zero in either must
    // drop its term. With attack 0 only the bed's 0.4 is left; with blood 0 and attack 10 the
    // result is still 113.96.
    constexpr std::pair<float, float> kGhosts[] = {
        {0.0f, 0.0f}, {0.0f, 10.0f}, {100.0f, 0.0f}};  // blood, attack
    for (const auto& [blood, attack] : kGhosts) {
        const float power = room.CalculateCommbatPower(blood, attack);
        EXPECT_TRUE(std::isfinite(power)) << blood << " " << attack;
        EXPECT_FLOAT_EQ(power, kBedTerm + (attack > 0.0f ? DoorTerm(attack) : 0.0f));
    }
}

TEST_F(RoomPropTest, TheTallyWeighsWeaponsAgainstTheGhostsBlood) {
    hushvale::CombatPowerTally tally;
    tally.attack = 25.0f;
    tally.powerPerSecond = 3.0f;
    // Worked out: 0.8 * 3 * 0.4 = 0.96 for the power, plus 25 * 16 / 200 * 0.3 = 0.6 for the
    // weapons, so 1.56.
    EXPECT_FLOAT_EQ(tally.Evaluate(0.0f, 200.0f, 10.0f), 0.8f * 3.0f * 0.4f + 25.0f * 16.0f / 200.0f * 0.3f);
}

TEST_F(RoomPropTest, ClearingTheRoomStopsItsPlaces) {
    hushvale::UpLevelPlaceObj& place = *room.GetUpLevelPlaceObj(room.BedObjTilePos());
    // Turn the arrow on first, or the last check would pass even if Clear() did nothing to the
    // places.
    place.ShowUpLevelTip(true);
    room.Clear();
    EXPECT_FALSE(place.IsUpLevelTipShown());
}

}  // namespace
}  // namespace world_test
