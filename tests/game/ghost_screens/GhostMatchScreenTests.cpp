/*
 * Plays a running ghost match through its own widgets and keys, then checks that the windows and
 * the ghost's state agree. The fixtures add helpers to GhostMatchTest, whose constructor plays up
 * to the ghost's coming out, so a test body can press and walk at once. Cooldowns are waited out
 * in game time, because popups set the time scale to zero; waits across an open popup use the
 * driver's seconds instead. The parameterised suites run one body for several ways out, skills,
 * standing places or answers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "GhostMatchTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Key.h"
#include "engine/render/Camera.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/windows/UIManager.h"
#include "framework/windows/WindowFocus.h"
#include "game/data/ConfigController.h"
#include "game/data/LocalizationMgr.h"
#include "game/ghost_screens/GhostPropItemUI.h"
#include "game/ghost_screens/Panel_GhostProp.h"
#include "game/ghost_screens/Panel_GhostSkill.h"
#include "game/ghosts/GhostBloodController.h"
#include "game/ghosts/MainGhostController.h"
#include "game/match/GameMain.h"
#include "game/popups/Panel_Pause.h"
#include "game/presentation/BloodController.h"
#include "game/services/AdMgr.h"
#include "game/world/FreeRoomMarker.h"
#include "game/world/RoomController.h"
#include "game/world/RoomPropsObj.h"

namespace ghost_screens_test {
namespace {

using hushvale::GhostBufferObj;
using hushvale::GhostSkill;

// Root of the card choice: the cards and the give-up and take-all buttons are addressed below it,
// so their paths change together.
constexpr const char* kCards = "Panel_GhostProp/CardChoice";
constexpr const char* kMoreEquipment = "Panel_GhostProp/Offers/MoreEquipment";

// Cards are numbered from 1 in the window but from 0 in PendingCards(): Card(2) ends in
// "/Panel/Card2" and shows cards[1].
std::string Card(int number) {
    return std::string(kCards) + "/Panel/Card" + std::to_string(number);
}

class GhostPropScreenTest : public GhostMatchTest {
protected:
    // The extra-grave video, watched, then the walk to the grave it dropped.
    void OpenCards() {
        // A failed ASSERT leaves only this helper, not the test that called it, so one failure
        // here can be followed by more in the caller.
        ASSERT_TRUE(Press(kMoreEquipment));
        WatchAdToTheEnd();
        ASSERT_TRUE(script.ReachAGrave());
        ASSERT_TRUE(PropWindow().IsCardChoiceOpen());
    }
    // Reads the text as drawn on the widget, not the buff behind it, so comparing it with
    // Expected() checks the wording too.
    std::string CardText(int number) const {
        return Part(Card(number) + "/Content").GetComponent<engine::Text>()->text();
    }
    bool BarIsEmpty() const {
        for (const auto& slot : Ghost().EquipmentSlots())
            if (slot) return false;
        return true;
    }
    // True needs both signs at once, a button that takes no press and a visible mask; with only
    // one of them the answer is false.
    bool CoolingDown(const std::string& offer) const {
        return !Button(offer)->interactable() && Part(offer + "/Mask").activeSelf();
    }
};

// What a card reads: the buff table's text with the level's amount as a whole percentage.
std::string Expected(const GhostBufferObj& buff) {
    // The row supplies only the wording for this type and level; the amount comes from the buff
    // itself.
    const auto* row =
        hushvale::ConfigController::Instance()->GetSingleGhostBufferConfig(buff.mType, buff.level);
    std::string text = hushvale::LocalizationMgr::GetString(row->englishKey);
    // The table's text must contain "{0}": without it find returns npos and replace throws
    // std::out_of_range. The cast cuts the fraction off, so 0.25 reads "25%" and 0.255 reads "25%"
    // as well.
    text.replace(text.find("{0}"), 3, std::to_string(static_cast<int>(buff.mValue * 100.0f)) + "%");
    return text;
}

// Follows one card from the choice to the bar. The ghost's protection is checked on both sides of
// the press: on while the cards are open, off as soon as one is taken.
TEST_F(GhostPropScreenTest, AGravesChosenCardGoesOnTheBarAndTheGhostIsSafeOnlyWhileChoosing) {
    OpenCards();
    EXPECT_TRUE(CoolingDown(kMoreEquipment)) << "the extra grave's button cools down after its reward";
    EXPECT_TRUE(Ghost().IsSuper());
    // Kept as a copy, because the comparisons after the press need the cards once the choice has
    // closed.
    const std::vector<GhostBufferObj> cards = Ghost().PendingCards();
    // Asserted rather than expected: the loop and cards[1] below index the vector without a bounds
    // check.
    ASSERT_EQ(cards.size(), 3u);
    for (int number = 1; number <= 3; ++number)
        EXPECT_EQ(CardText(number), Expected(cards[number - 1])) << number;

    // The second card is taken, so a screen that handed out the first one whatever was pressed
    // would fail the comparison with cards[1].
    ASSERT_TRUE(Press(Card(2)));
    EXPECT_FALSE(PropWindow().IsCardChoiceOpen());
    EXPECT_FALSE(Ghost().IsSuper());
    ASSERT_TRUE(Ghost().EquipmentSlots().front().has_value());
    // The piece must arrive in three places: the ghost's first slot, the window's first slot
    // object and the widgets under Slot1, which is index 0 counted from 1.
    EXPECT_EQ(*Ghost().EquipmentSlots().front(), cards[1]);
    const hushvale::GhostPropItemUI& slot = *PropWindow().Slots().front();
    EXPECT_EQ(slot.CurGhostBuffObj(), cards[1]);
    EXPECT_TRUE(Part("Panel_GhostProp/EquipBar/Slot1/Icon").activeSelf());
    EXPECT_EQ(Part("Panel_GhostProp/EquipBar/Slot1/Level").GetComponent<engine::Text>()->text(),
              "Lv." + std::to_string(cards[1].level));

    // The cooldown began with the reward, before the cards were read, so waiting its full length
    // from here is enough; the half second keeps the check off the very frame it ends on.
    GameSeconds(hushvale::Panel_GhostProp::kAdButtonCooldown + 0.5);
    EXPECT_FALSE(CoolingDown(kMoreEquipment)) << "ready again after 15 seconds";
}

// Removing takes two presses: the first on the slot brings up its remove button, the second on
// that button empties the slot.
TEST_F(GhostPropScreenTest, ATappedSlotShowsItsRemoveButtonWhichTakesThePieceOff) {
    OpenCards();
    ASSERT_TRUE(Press(Card(1)));
    // Copied before the removal, since the slot holds nothing afterwards and the type is still
    // needed to ask for the bonus.
    const GhostBufferObj worn = *Ghost().EquipmentSlots().front();
    // The bonus has to be above zero first, otherwise the zero after the removal would prove
    // nothing.
    ASSERT_GT(Ghost().GetEquipment(worn.mType), 0.0f);
    ASSERT_TRUE(Press("Panel_GhostProp/EquipBar/Slot1"));
    ASSERT_TRUE(PropWindow().Slots().front()->IsRemoveShown());
    ASSERT_TRUE(Press("Panel_GhostProp/EquipBar/Slot1/RemoveButton"));
    EXPECT_TRUE(BarIsEmpty());
    // This was the one piece worn, so the amount for its type falls all the way back to zero.
    EXPECT_FLOAT_EQ(Ghost().GetEquipment(worn.mType), 0.0f);
    EXPECT_TRUE(PropWindow().Slots().front()->IsEmpty());
    EXPECT_FALSE(Part("Panel_GhostProp/EquipBar/Slot1/Icon").activeSelf());
}

// The parameter names the way out and also ends the generated test's name.
class LeaveCardsTest : public GhostPropScreenTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LeaveCardsTest, GivingTheCardsUpTakesNothing) {
    OpenCards();
    // Wrapped in std::string to compare the characters; comparing two const char* would compare
    // addresses. Any value but "Escape" presses the give-up button.
    if (std::string(GetParam()) == "Escape")
        driver.PressKey(engine::Key::Escape);
    else
        ASSERT_TRUE(Press(std::string(kCards) + "/Panel/GiveUpButton"));
    EXPECT_FALSE(PropWindow().IsCardChoiceOpen());
    // Leaving must drop the pending cards and end the protection as well as close the window, or
    // the ghost would stay safe with nothing left to choose.
    EXPECT_FALSE(Ghost().HasPendingCards());
    EXPECT_FALSE(Ghost().IsSuper());
    EXPECT_TRUE(BarIsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Ways, LeaveCardsTest, ::testing::Values("GiveUpButton", "Escape"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // GoogleTest puts this string into the test's name, so it has to be
                             // unique within the suite and free of spaces and punctuation.
                             return std::string(info.param);
                         });

// The ghost's windows lie over the match screen: Escape still reaches the match's pause.
TEST_F(GhostMatchTest, EscapePausesTheMatchAndASecondEscapeResumesIt) {
    // A null window counts as not paused, so the lambda can be asked at any point of the test.
    const auto paused = [] {
        const auto* pause = framework::UIManager::Instance()->GetWindow<hushvale::Panel_Pause>();
        return pause && pause->IsShown();
    };
    driver.PressKey(engine::Key::Escape);
    driver.Seconds(0.5);
    EXPECT_TRUE(paused());
    EXPECT_EQ(m_engine.time().timeScale(), 0.0f);
    EXPECT_FALSE(PropWindow().IsCardChoiceOpen());

    // The match is held here, so the wait that follows has to use the driver's seconds:
    // GameSeconds watches the game clock, which stands still at a time scale of zero.
    driver.PressKey(engine::Key::Escape);
    driver.Seconds(0.5);
    EXPECT_FALSE(paused());
    EXPECT_EQ(m_engine.time().timeScale(), 1.0f);
}

// Tries the same button twice in one choice: the video closed early must leave everything as it
// was, so that the second, watched to its end, can still hand over all the cards.
TEST_F(GhostPropScreenTest, TakeAllNeedsAVideoWatchedToItsEnd) {
    OpenCards();
    const std::vector<GhostBufferObj> cards = Ghost().PendingCards();
    ASSERT_TRUE(Press(std::string(kCards) + "/Panel/TakeAllButton"));
    CloseAdEarly();
    EXPECT_TRUE(PropWindow().IsCardChoiceOpen()) << "a video closed early leaves the choice open";
    EXPECT_TRUE(BarIsEmpty());
    ASSERT_TRUE(Press(std::string(kCards) + "/Panel/TakeAllButton"));
    WatchAdToTheEnd();
    EXPECT_FALSE(PropWindow().IsCardChoiceOpen());
    // The bar was empty before, so the cards keep their order: cards[0] goes to slot 0, cards[1]
    // to slot 1, and the window's slots must match the ghost's.
    for (size_t slot = 0; slot < cards.size(); ++slot) {
        // Checked before the dereference on the next line, as an empty optional has no value to
        // read.
        ASSERT_TRUE(Ghost().EquipmentSlots()[slot].has_value()) << slot;
        EXPECT_EQ(*Ghost().EquipmentSlots()[slot], cards[slot]);
        EXPECT_EQ(PropWindow().Slots()[slot]->CurGhostBuffObj(), cards[slot]);
    }
}

// Goes through the offer twice, first with the video closed early and then with it watched,
// comparing both with the level read at the start.
TEST_F(GhostPropScreenTest, TheLevelUpVideoIsConfirmedFirstAndGrantsOnlyWhenWatched) {
    const std::string levelUp = "Panel_GhostProp/Offers/LevelUp";
    const int level = Ghost().Level();
    ASSERT_TRUE(Press(levelUp));
    ASSERT_TRUE(driver.RunUntil([] { return hushvale::PlayScript::Shown("Panel_GhostUpgradePop"); }, 1.0));
    EXPECT_EQ(m_engine.time().timeScale(), 0.0f) << "the confirmation holds the match";
    // Game time stands still behind the confirmation, so this second passes on the driver's clock
    // alone.
    driver.Seconds(1.0);
    ASSERT_TRUE(Press("Panel_GhostUpgradePop/Panel/UseButton"));
    CloseAdEarly();
    EXPECT_EQ(Ghost().Level(), level);
    // An unfinished video must not start the cooldown either; the offer is pressed again right
    // after this.
    EXPECT_FALSE(CoolingDown(levelUp));

    ASSERT_TRUE(Press(levelUp));
    driver.Seconds(1.0);
    ASSERT_TRUE(Press("Panel_GhostUpgradePop/Panel/UseButton"));
    WatchAdToTheEnd();
    driver.Seconds(1.0);
    EXPECT_EQ(Ghost().Level(), level + 1);
    EXPECT_TRUE(CoolingDown(levelUp));
    // The confirmation stopped the clock, so the match has to be running again once the video is
    // over.
    EXPECT_EQ(m_engine.time().timeScale(), 1.0f);
}

TEST_F(GhostPropScreenTest, WithoutAVideoTheOffersGrantNothingAndStayReady) {
    // This setting is static and would carry over into later tests; the destructor of
    // GhostMatchTest switches it back on.
    hushvale::AdMgr::SetAdsAvailable(false);
    ASSERT_TRUE(Press(kMoreEquipment));
    ASSERT_TRUE(Press("Panel_GhostProp/Offers/FullHp"));
    // Gives a video the time to open and a cooldown the time to start, so that finding neither
    // means something.
    driver.Seconds(1.0);
    EXPECT_FALSE(CoolingDown(kMoreEquipment));
    EXPECT_FALSE(CoolingDown("Panel_GhostProp/Offers/FullHp"));
    EXPECT_FALSE(hushvale::PlayScript::Shown("Panel_SimulatedAd"));
}

// --- the skill buttons --------------------------------------------------------------------

struct SkillCase {
    // Ends the generated test's name; the path is built from button, even where both hold the same
    // word.
    const char* name;
    GhostSkill skill;
    // Name of the node under Panel_GhostSkill/Skills, which Path() appends.
    const char* button;
};

class SkillButtonTest : public GhostMatchTest, public ::testing::WithParamInterface<SkillCase> {
protected:
    // For the Shock case this is "Panel_GhostSkill/Skills/Shock"; the cooldown picture is its
    // child "Mask".
    std::string Path() const { return std::string("Panel_GhostSkill/Skills/") + GetParam().button; }
    // Asks the ghost for its current value instead of fixing a number. Everything that is not
    // Crazy reads the Shock cooldown, so a third skill needs a branch of its own here.
    float Cooldown() const {
        return GetParam().skill == GhostSkill::Crazy ? Ghost().runtime_CrazySkillCd()
                                                     : Ghost().runtime_ShockSkillCd();
    }
};

// Takes one button through its whole cycle: hidden, shown by the first step, pressed, masked, half
// drained and ready again.
TEST_P(SkillButtonTest, AButtonFiresItsSkillThenCoolsDownForTheGhostsCooldown) {
    EXPECT_FALSE(SkillWindow().AreButtonsShown()) << "the buttons wait for the ghost's first step";
    driver.PressKey(engine::Key::Right);
    driver.Seconds(0.2);
    ASSERT_TRUE(SkillWindow().AreButtonsShown());
    EXPECT_FALSE(framework::UIManager::Instance()->focus().frameShown())
        << "the arrow steered, it moved no focus";
    const engine::Camera* camera = engine::Camera::Main(m_engine.scene());
    // The button group follows the ghost, so its position has to equal the ghost's projected one
    // to within 1 on each axis.
    const engine::Vector2 ghostOnScreen = camera->WorldToScreen(Ghost().transform().position());
    const engine::Vector3 group = Part("Panel_GhostSkill/Skills").transform().position();
    EXPECT_NEAR(group.x, ghostOnScreen.x, 1.0f);
    EXPECT_NEAR(group.y, ghostOnScreen.y, 1.0f);

    ASSERT_TRUE(Press(Path()));
    EXPECT_FALSE(Ghost().SkillCooldown(GetParam().skill).IsReady());
    EXPECT_FALSE(Button(Path())->interactable());
    ASSERT_TRUE(Part(Path() + "/Mask").activeSelf());
    // The mask starts full and drains as the cooldown runs, so right after the press more than
    // nine tenths of it must remain.
    EXPECT_GT(Image(Path() + "/Mask")->fillAmount(), 0.9f);
    // For a cooldown of 20 seconds this waits 10 and expects a fill of 0.5. The tolerance of 0.05
    // covers one second of those 20, room for the frames spent between the press and the reading.
    GameSeconds(Cooldown() / 2.0);
    EXPECT_NEAR(Image(Path() + "/Mask")->fillAmount(), 0.5f, 0.05f);
    // With the first half this adds up to the full cooldown plus half a second, past the frame on
    // which the button comes back.
    GameSeconds(Cooldown() / 2.0 + 0.5);
    EXPECT_TRUE(Button(Path())->interactable());
    EXPECT_FALSE(Part(Path() + "/Mask").activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Skills, SkillButtonTest,
                         ::testing::Values(SkillCase{"Berserk", GhostSkill::Crazy, "Berserk"},
                                           SkillCase{"Shock", GhostSkill::Shock, "Shock"}),
                         [](const ::testing::TestParamInfo<SkillCase>& info) {
                             return std::string(info.param.name);
                         });

// --- the reach at a door ------------------------------------------------------------------

// Where across the corridor the player stops the ghost: along the door's outward direction and
// beside it, in cells.
struct ReachCase {
    const char* name;
    // Counted in lengths of the vector from the door to its front and added to the front: 0 stays
    // there, 1 goes the same distance further from the door.
    float out;
    // Counted in the same length at right angles to the door's direction; the sign picks the side.
    float side;
};

class DoorReachTest : public GhostMatchTest, public ::testing::WithParamInterface<ReachCase> {
protected:
    // The rooms whose standing doors open straight up or down onto a corridor of two rows.
    static std::vector<hushvale::RoomController*> StraightDoorRooms() {
        std::vector<hushvale::RoomController*> rooms;
        for (hushvale::RoomController* room : hushvale::GameMain::Instance()->GetAllRoomController()) {
            const hushvale::RoomPropsObj* door = room->DoorObj();
            // A room can be without a door, or with one that is no longer valid; skipping both
            // lets the callers use DoorObj() of the rooms listed here.
            if (!door || !door->IsValid()) continue;
            const engine::Vector3 out = room->GetRoomInfo().doorFront - door->transform().position();
            // The front lies straight above or below when x hardly changes: (0, -1) is kept, (1,
            // 0) is left out. The 0.01 absorbs rounding.
            if (std::abs(out.x) < 0.01f) rooms.push_back(room);
        }
        return rooms;
    }
    // Picks the room whose door front is closest to the ghost, to keep the walk short. Null when
    // no room qualifies, which the callers must assert against.
    hushvale::RoomController* StraightDoorRoom() const {
        hushvale::RoomController* nearest = nullptr;
        // Starting from the largest float lets the first room win; with equal distances the
        // earlier room stays, as the comparison is strict.
        float best = std::numeric_limits<float>::max();
        for (hushvale::RoomController* room : StraightDoorRooms()) {
            const float distance = (room->GetRoomInfo().doorFront - Ghost().AnchorPosition()).Length();
            // The comma makes both assignments one statement, so both depend on the if.
            if (distance < best) best = distance, nearest = room;
        }
        return nearest;
    }
    // Steers with the keys towards the target and returns whether the driver got there, so callers
    // wrap it in ASSERT_TRUE.
    bool WalkTo(engine::Vector3 target) {
        const engine::Handle<hushvale::MainGhostController> walker(&Ghost());
        return driver.WalkWithKeys(
            [walker] {
                // The anchor is the point that StraightDoorRoom measures from as well; only x and
                // y matter for the walk.
                const engine::Vector3 at = walker->AnchorPosition();
                return engine::Vector2{at.x, at.y};
            },
            target, 30.0);
    }
};

TEST_P(DoorReachTest, TheGhostStrikesTheDoorFromAnyCellFacingIt) {
    hushvale::RoomController* room = StraightDoorRoom();
    ASSERT_NE(room, nullptr);
    const hushvale::RoomPropsObj& door = *room->DoorObj();
    const engine::Vector3 front = room->GetRoomInfo().doorFront;
    const engine::Vector3 out = front - door.transform().position();
    // The outward vector turned by a quarter: (0, -1) gives (-1, 0) and (0, 1) gives (1, 0). Which
    // way a positive side points on the screen thus depends on how the door faces.
    const engine::Vector3 side{out.y, -out.x, 0.0f};
    // With the door at (5, 5) and its front at (5, 4), out is (0, -1) and side is (-1, 0); the
    // case 1, 1 then walks to (4, 3).
    ASSERT_TRUE(WalkTo(front + out * GetParam().out + side * GetParam().side));
    // Read on arrival, so blows landed on the way do not count: the door has to lose blood from
    // this very place.
    const float before = door.Blood();
    driver.Seconds(3.0);
    EXPECT_LT(door.Blood(), before) << "at " << Ghost().AnchorPosition().x << ", " << Ghost().AnchorPosition().y;
}

// Doors facing one corridor lie within one reach: the blows go to the door the ghost stands at.
TEST_F(DoorReachTest, AtEachDoorFrontOnlyThatDoorIsStruck) {
    // This is a TEST_F on a parameterised fixture, so GetParam() has no value here and the helpers
    // it uses must not call it. The list is fetched once, which keeps before[i] and rooms[i] on
    // the same door.
    const std::vector<hushvale::RoomController*> rooms = StraightDoorRooms();
    // With a single door there would be no neighbour to show that the blows stay on one.
    ASSERT_GE(rooms.size(), 2u);
    for (hushvale::RoomController* room : rooms) {
        ASSERT_TRUE(WalkTo(room->GetRoomInfo().doorFront));
        driver.Seconds(1.0);  // the blow begun on the way lands
        std::vector<float> before;
        // Sampled for all the doors after that second, so a late blow on the previous door is not
        // counted against this one.
        for (const hushvale::RoomController* other : rooms) before.push_back(other->DoorObj()->Blood());
        driver.Seconds(3.0);
        // The revival offer stops the clock and with it the blows, so the comparison below would
        // say nothing about the door.
        ASSERT_FALSE(hushvale::PlayScript::Shown("Panel_RebirthPop"));
        for (size_t i = 0; i < rooms.size(); ++i) {
            // The door stood at must lose blood; the others may keep or gain it, hence "not less"
            // rather than "equal".
            const float now = rooms[i]->DoorObj()->Blood();
            if (rooms[i] == room)
                EXPECT_LT(now, before[i]) << room->gameObject().name();
            else
                EXPECT_GE(now, before[i]) << rooms[i]->gameObject().name() << " struck from "
                                          << room->gameObject().name();
        }
    }
}

// A step taken while the blows fall (the player nudging the ghost into place) must not stop them.
TEST_F(DoorReachTest, StepsWhileStrikingKeepTheBlowsComing) {
    hushvale::RoomController* room = StraightDoorRoom();
    ASSERT_NE(room, nullptr);
    const hushvale::RoomPropsObj& door = *room->DoorObj();
    ASSERT_TRUE(WalkTo(room->GetRoomInfo().doorFront));
    // Waits for the first damage, so that the steps below really interrupt blows that are already
    // falling.
    ASSERT_TRUE(driver.RunUntil([this] { return Ghost().AttackDamageTotal() > 0.0f; }, 3.0));
    // Alternating the direction keeps the ghost near the door's front instead of walking it out of
    // reach.
    for (const engine::Key key : {engine::Key::Left, engine::Key::Right, engine::Key::Left}) {
        driver.PressKey(key);
        // Read anew for each step: damage done after an earlier step cannot hide that the blows
        // stopped after a later one.
        const float before = Ghost().AttackDamageTotal();
        driver.Seconds(2.0);
        EXPECT_GT(Ghost().AttackDamageTotal(), before) << "the blows stopped after a step";
    }
    // The total above does not say what was hit; this ties the damage to the door.
    EXPECT_LT(door.BloodPercent(), 1.0f);
}

// The last case stops three tenths of a length beyond the second row, 2.3 lengths from the door
// instead of 2.
INSTANTIATE_TEST_SUITE_P(Cells, DoorReachTest,
                         ::testing::Values(ReachCase{"DoorFront", 0.0f, 0.0f},
                                           ReachCase{"BesideTheDoorFront", 0.0f, 1.0f},
                                           ReachCase{"LowerRow", 1.0f, 0.0f},
                                           ReachCase{"LowerRowLeft", 1.0f, -1.0f},
                                           ReachCase{"LowerRowRight", 1.0f, 1.0f},
                                           ReachCase{"LowerRowAgainstTheWall", 1.3f, 0.0f}),
                         [](const ::testing::TestParamInfo<ReachCase>& info) {
                             return std::string(info.param.name);
                         });

// --- the ghost's page of the revival offer --------------------------------------------------

enum class Answer { Revive, Cancel, Escape };

// The name only labels the generated test; the answer selects the branch in the test body.
struct RevivalCase {
    const char* name;
    Answer answer;
};

// Shared by the revival cases and by the level-four test, which also needs the level-up video.
class GhostDownTest : public GhostMatchTest {
protected:
    static constexpr const char* kPage = "Panel_RebirthPop/Panel/GhostPage";

    // The blow that would kill it, as a broom's bullet lands it.
    void StrikeDown() {
        // Twice the full blood is more than the ghost can have left: with 100 in total the blow is
        // 200. No attacker is passed.
        Ghost().OnHurt(nullptr, Ghost().TotalBlood() * 2.0f);
        ASSERT_TRUE(driver.RunUntil([] { return hushvale::PlayScript::Shown("Panel_RebirthPop"); }, 1.0));
        driver.Seconds(1.0);
    }
    // The prop screen's level-up offer, confirmed and its video watched, then its cooldown.
    void LevelUpByVideo() {
        ASSERT_TRUE(Press("Panel_GhostProp/Offers/LevelUp"));
        ASSERT_TRUE(driver.RunUntil([] { return hushvale::PlayScript::Shown("Panel_GhostUpgradePop"); }, 1.0));
        driver.Seconds(1.0);
        ASSERT_TRUE(Press("Panel_GhostUpgradePop/Panel/UseButton"));
        WatchAdToTheEnd();
        // The button cools down after its reward, so without this wait a second call could not
        // press it again.
        GameSeconds(hushvale::Panel_GhostProp::kAdButtonCooldown + 0.5);
    }
    // Taken from the label over the ghost's head, to be compared with Level(), which could change
    // without the label following.
    std::string HeadLevel() const {
        return Ghost().HeadDisplay()->GhostBlood()->LvText()->text();
    }
};

class GhostRevivalTest : public GhostDownTest, public ::testing::WithParamInterface<RevivalCase> {};

// The offer window has a page for the door and one for the ghost; only the ghost's may show here,
// while the match is held.
TEST_P(GhostRevivalTest, TheGhostPageAsksOnceAndItsAnswerDecidesTheMatch) {
    StrikeDown();
    EXPECT_TRUE(Part(kPage).activeInHierarchy());
    EXPECT_FALSE(Part("Panel_RebirthPop/Panel/DoorPage").activeInHierarchy());
    EXPECT_EQ(m_engine.time().timeScale(), 0.0f);
    switch (GetParam().answer) {
        case Answer::Revive:
            ASSERT_TRUE(Press(std::string(kPage) + "/ReviveButton"));
            CloseAdEarly();
            EXPECT_TRUE(hushvale::PlayScript::Shown("Panel_RebirthPop"))
                << "a video closed early revives nothing";
            // The early close left the page open, so the same button can be pressed a second time
            // without another blow.
            ASSERT_TRUE(Press(std::string(kPage) + "/ReviveButton"));
            WatchAdToTheEnd();
            driver.Seconds(1.0);
            EXPECT_FALSE(Ghost().IsDeath());
            EXPECT_FLOAT_EQ(Ghost().BloodPercent(), 1.0f);
            EXPECT_TRUE(hushvale::GameMain::Instance()->IsRunningGame());
            EXPECT_EQ(m_engine.time().timeScale(), 1.0f);
            break;
        case Answer::Cancel:
        case Answer::Escape:
            // Both refusals must end alike, so they differ only in the input and share the checks.
            if (GetParam().answer == Answer::Escape)
                driver.PressKey(engine::Key::Escape);
            else
                ASSERT_TRUE(Press(std::string(kPage) + "/CancelButton"));
            ASSERT_TRUE(driver.RunUntil([] { return hushvale::PlayScript::Shown("Panel_Finish"); }, 3.0));
            EXPECT_FALSE(hushvale::GameMain::Instance()->IsRunningGame())
                << "the ghost's death loses the match";
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, GhostRevivalTest,
                         ::testing::Values(RevivalCase{"Revive", Answer::Revive},
                                           RevivalCase{"Cancel", Answer::Cancel},
                                           RevivalCase{"Escape", Answer::Escape}),
                         [](const ::testing::TestParamInfo<RevivalCase>& info) {
                             return std::string(info.param.name);
                         });

// The corridor's free-room badges are for a player looking for a bed; the ghost has none.
TEST_F(GhostMatchTest, NoRoomIsMarkedFreeForTheGhost) {
    const std::vector<hushvale::RoomController*> rooms = hushvale::GameMain::Instance()->GetAllRoomController();
    // An empty list would let the loop pass without checking a single room.
    ASSERT_FALSE(rooms.empty());
    for (const hushvale::RoomController* room : rooms) {
        const auto* marker = room->gameObject().GetComponentInChildren<hushvale::FreeRoomMarker>();
        // Each room must have a marker and keep it hidden; asserting it here also makes the next
        // line's dereference valid.
        ASSERT_NE(marker, nullptr);
        EXPECT_FALSE(marker->IsShown()) << room->gameObject().name();
    }
}

// Coins and power are the student's; the ghost's top bar keeps only the pause button.
TEST_F(GhostMatchTest, TheTopBarShowsNoStudentsCoinsOrPower) {
    EXPECT_FALSE(Part("Panel_Game/TopBar/Coin").activeInHierarchy());
    EXPECT_FALSE(Part("Panel_Game/TopBar/Power").activeInHierarchy());
    // activeInHierarchy is false under a hidden parent too. The visible pause button shows that
    // the bar itself is up, so the coin and the power are hidden on their own account.
    EXPECT_TRUE(Part("Panel_Game/TopBar/PauseButton").activeInHierarchy());
}

// A revival is one level up with that level's full blood, on the ghost and over its head alike,
// and it stays there.
TEST_F(GhostDownTest, ARevivalAtLevelFourComesBackAtLevelFiveWithFullBlood) {
    // Each video adds one level, so three lead from level 1 over 2 and 3 to 4; the assertions
    // below stop the test if one did not count.
    for (int video = 0; video < 3; ++video) LevelUpByVideo();
    ASSERT_EQ(Ghost().Level(), 4);
    ASSERT_EQ(HeadLevel(), "Lv.4");
    const float levelFourBlood = Ghost().TotalBlood();
    StrikeDown();
    ASSERT_TRUE(Press(std::string(kPage) + "/ReviveButton"));
    WatchAdToTheEnd();
    EXPECT_EQ(Ghost().Level(), 5);
    EXPECT_EQ(HeadLevel(), "Lv.5");
    // Full blood alone could still be level four's; the larger total shows that level five's value
    // is in force.
    EXPECT_GT(Ghost().TotalBlood(), levelFourBlood);
    EXPECT_FLOAT_EQ(Ghost().Blood(), Ghost().TotalBlood());
    // Lets the match run on and reads the level again, so a later update that set it back would
    // show.
    GameSeconds(10.0);
    EXPECT_EQ(Ghost().Level(), 5) << "no level lost later";
    EXPECT_EQ(HeadLevel(), "Lv.5");
}

}  // namespace
}  // namespace ghost_screens_test
