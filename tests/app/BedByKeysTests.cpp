/*
 * Plays a quick match with keys or a gamepad and checks that a press at the bed takes the room,
 * while a press far away or under the pause panel takes nothing. WalkToABed finds the nearest
 * room, fills the shared room and bed pointers and walks there. ButtonShown goes through the bed
 * pointer, so it may only be called after that.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "BootedGame.h"
#include "app/demos/PlayScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/economy/BedPropObj.h"
#include "game/match/GameMain.h"
#include "game/survivors/BaseCharactor.h"
#include "game/world/RoomController.h"

namespace {

using engine::GamepadButton;
using engine::Key;
using hushvale::PlayDriver;
using hushvale::PlayScript;

constexpr double kWalkSeconds = 40.0;

// A key, or without one the gamepad's A, that should press the go-to-bed button.
struct Press {
    const char* name;
    std::optional<Key> key;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the press by name in its
// messages, not as raw bytes.
void PrintTo(const Press& press, std::ostream* out) {
    *out << press.name;
}

const Press kPresses[] = {
    {"Return", Key::Return}, {"KeypadEnter", Key::KeypadEnter}, {"Space", Key::Space}, {"GamepadA", std::nullopt}};

// A match without a pointer: the survivor walks with the arrows to the nearest bed.
class BedByKeys : public BootedGame {
protected:
    // A failed ASSERT returns from this function only, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to end the test as well.
    void WalkToABed() {
        room = Nearest();
        ASSERT_NE(room, nullptr);
        // The cast gives null both for a missing prop and for one of another type, so the next
        // check covers the two cases.
        bed = dynamic_cast<hushvale::BedPropObj*>(room->BedProp());
        ASSERT_NE(bed, nullptr);
        const auto at = [this] {
            const engine::Vector3 p = Me().transform().position();
            return engine::Vector2{p.x, p.y};
        };
        ASSERT_TRUE(driver.WalkWithKeys(at, room->GetRoomInfo().bedFront, kWalkSeconds));
        driver.Seconds(PlayDriver::kFrameSeconds);
        ASSERT_TRUE(ButtonShown());
    }
    hushvale::RoomController* Nearest() {
        hushvale::RoomController* nearest = nullptr;
        float best = 0.0f;
        for (hushvale::RoomController* candidate : hushvale::GameMain::Instance()->GetAllRoomController()) {
            const engine::Vector3 offset = candidate->GetRoomInfo().bedFront - Me().transform().position();
            const float distance = offset.x * offset.x + offset.y * offset.y;
            // Squared distances order the same way as real ones: offsets (3, 4) and (0, 6) give 25
            // and 36, so the first wins. A tie keeps the earlier room, and an empty list leaves
            // null.
            if (!nearest || distance < best) best = distance, nearest = candidate;
        }
        return nearest;
    }
    bool ButtonShown() const {
        const engine::GameObject* button = bed->Go2BedButton();
        return button && button->activeInHierarchy();
    }
    // Without a key, gamepad 0 is connected first; then A goes down and up with a frame after
    // each, so the two changes do not fall into one frame.
    void Push(const Press& press) {
        engine::Input& input = engine::Input::Of(m_engine);
        if (press.key) return driver.PressKey(*press.key);
        input.Inject(engine::GamepadConnectionEvent{0, true});
        input.Inject(engine::GamepadButtonEvent{0, GamepadButton::A, true});
        driver.Seconds(PlayDriver::kFrameSeconds);
        input.Inject(engine::GamepadButtonEvent{0, GamepadButton::A, false});
        driver.Seconds(PlayDriver::kFrameSeconds);
    }

    hushvale::RoomController* room = nullptr;
    hushvale::BedPropObj* bed = nullptr;
};

// A class of its own for the parameters lets the pause test use BedByKeys with TEST_F and run
// once.
class BedByEachPress : public BedByKeys, public ::testing::WithParamInterface<Press> {};

TEST_P(BedByEachPress, TakesTheRoomWhileTheButtonShows) {
    ASSERT_TRUE(script.StartQuickMatch());
    ASSERT_NO_FATAL_FAILURE(WalkToABed());
    Push(GetParam());
    EXPECT_EQ(Me().AttachRoomCtr(), room);
    EXPECT_FALSE(ButtonShown());
}

INSTANTIATE_TEST_SUITE_P(Presses, BedByEachPress, ::testing::ValuesIn(kPresses),
                         [](const ::testing::TestParamInfo<Press>& info) { return std::string(info.param.name); });

TEST_F(BedByKeys, AwayFromTheBedOrUnderThePauseThePressTakesNothing) {
    ASSERT_TRUE(script.StartQuickMatch());
    // Return takes a room in the test above, so here only the place makes the difference.
    driver.PressKey(Key::Return);
    EXPECT_FALSE(Me().IsAttachRoom()) << "far from every bed";

    ASSERT_NO_FATAL_FAILURE(WalkToABed());
    driver.PressKey(Key::Escape);
    ASSERT_TRUE(PlayScript::Shown("Panel_Pause"));
    driver.PressKey(Key::Space);
    EXPECT_FALSE(Me().IsAttachRoom()) << "the pause takes the key";
}

}  // namespace
