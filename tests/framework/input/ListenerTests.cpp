/*
 * Checks the listener components that turn pointer events into callbacks, and two components that
 * react to a button's clicks and presses. Most tests subscribe to a listener, send a gesture with
 * Pointer or Tap, then compare what was recorded with the expected sequence. The gestures cover
 * taps, drags, a label inside a button and a row inside a scrolling list. The last two tests
 * follow a toggle that switches its targets, and graphics that copy their button's pressed tint.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PointerTest.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/input/QirBtnClickStateSync.h"
#include "framework/input/QirBtnTargetEnableCtr.h"
#include "framework/input/Qir_UIClickListener.h"
#include "framework/input/Qir_UIEventListener.h"
#include "framework/input/Qir_UIPressListener.h"

namespace input_test {
namespace {

using framework::Qir_UIEventListener;
using Log = std::vector<std::string>;

// Adds a recorder to the pointer fixture. The log belongs to the test, so a missing, extra or
// misplaced event shows as a difference between two lists of strings.
class Listeners : public PointerTest {
protected:
    // Writes "object.event" and the pointer for each callback of a full listener.
    void Record(GameObject& object, Log& log) {
        Qir_UIEventListener& listener = *Qir_UIEventListener::Get(&object);
        // Copied into each callback below, but it holds the log by reference, so the log must
        // outlive the last event sent to the object.
        auto write = [&log](GameObject& o, const std::string& what, PointerEventData& e) {
            log.push_back(o.name() + "." + what + "#" + std::to_string(e.pointerId));
        };
        listener.onClick()
            .Subscribe([write](GameObject& o, PointerEventData& e) { write(o, "click", e); })
            .Release();
        listener.onPress()
            .Subscribe(
                [write](GameObject& o, bool down, PointerEventData& e) { write(o, down ? "down" : "up", e); })
            .Release();
        listener.onHover()
            .Subscribe(
                [write](GameObject& o, bool in, PointerEventData& e) { write(o, in ? "enter" : "exit", e); })
            .Release();
        listener.onBeginDrag()
            .Subscribe([write](GameObject& o, PointerEventData& e) { write(o, "beginDrag", e); })
            .Release();
        listener.onDrag()
            .Subscribe([write](GameObject& o, PointerEventData& e) { write(o, "drag", e); })
            .Release();
        listener.onEndDrag()
            .Subscribe([write](GameObject& o, PointerEventData& e) { write(o, "endDrag", e); })
            .Release();
    }
};

TEST_F(Listeners, TheFullListenerTurnsEveryPointerEventIntoACallbackWithItsObject) {
    Log log;
    RectTransform& target = Target("target");
    Record(target.gameObject(), log);
    EXPECT_EQ(Qir_UIEventListener::Get(&target.gameObject()),
              target.gameObject().GetComponent<Qir_UIEventListener>())
        << "Get adds one listener only";
    EXPECT_EQ(Qir_UIEventListener::Get(nullptr), nullptr);

    Pointer(kFinger, PointerPhase::Down);
    Pointer(kFinger, PointerPhase::Up);
    // A finger has no hover before it touches: enter comes with the press and exit with the
    // release, after the click, although the pointer never moved.
    EXPECT_EQ(log,
              (Log{"target.enter#1", "target.down#1", "target.up#1", "target.click#1", "target.exit#1"}));

    log.clear();
    Pointer(kOtherFinger, PointerPhase::Down);
    // Both moves stay on the target, whose right edge is 100 units from the centre, so the missing
    // click is due to the drag and not to leaving. The first move yields beginDrag and a drag at
    // once, the second a drag alone.
    Pointer(kOtherFinger, PointerPhase::Move, kCentre + Vector2{30, 0});
    Pointer(kOtherFinger, PointerPhase::Move, kCentre + Vector2{40, 0});
    Pointer(kOtherFinger, PointerPhase::Up, kCentre + Vector2{40, 0});
    EXPECT_EQ(log, (Log{"target.enter#2", "target.down#2", "target.beginDrag#2", "target.drag#2",
                        "target.drag#2", "target.up#2", "target.endDrag#2", "target.exit#2"}))
        << "a drag is no click";
}

TEST_F(Listeners, ALabelPassesItsPressesToTheListenerOnItsButton) {
    Log log;
    RectTransform& button = Target("button");
    // The label gets no listener of its own, so a click under this name in the log has to come
    // from the button's listener, which reports its own object.
    Element("label", button, {100, 40}).gameObject().AddComponent<Text>();
    Record(button.gameObject(), log);
    Tap();
    // Searches for the click alone, since the tap also leaves enter, down, up and exit entries in
    // the log.
    EXPECT_NE(std::find(log.begin(), log.end(), "button.click#1"), log.end());
}

TEST_F(Listeners, TheClickListenerLeavesDragsToTheListAbove) {
    RectTransform& view = Target("view", {600, 400});
    RectTransform& content = Element("content", view, {600, 1200});
    view.gameObject().AddComponent<ScrollRect>()->SetContent(&content);
    RectTransform& row = Element("row", content, {600, 100});
    // The image gives the row a hit area, as in Target; the row is where the gesture lands.
    row.gameObject().AddComponent<Image>();
    int clicks = 0;
    framework::Qir_UIClickListener::Get(&row.gameObject())
        ->onClick()
        .Subscribe([&clicks](GameObject&, PointerEventData&) { ++clicks; })
        .Release();
    // Laid out before the position is read, so that a later layout pass does not get counted as
    // scrolling.
    ui.Layout();
    const float before = content.anchoredPosition().y;
    Pointer(kFinger, PointerPhase::Down);
    Pointer(kFinger, PointerPhase::Move, kCentre + Vector2{0, 20});
    Pointer(kFinger, PointerPhase::Move, kCentre + Vector2{0, 100});
    Pointer(kFinger, PointerPhase::Up, kCentre + Vector2{0, 100});
    // The content follows the pointer from where the drag began: the first move, to 20, starts it,
    // and the second, to 100, scrolls by 100 - 20 = 80.
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, before + 80) << "the list took the drag";
    EXPECT_EQ(clicks, 0);
}

TEST_F(Listeners, ThePressListenerReportsDownAndUp) {
    std::vector<bool> presses;
    RectTransform& target = Target("target");
    framework::Qir_UIPressListener::Get(&target.gameObject())
        ->onPress()
        .Subscribe([&presses](GameObject&, bool down, PointerEventData&) { presses.push_back(down); })
        .Release();
    Tap();
    EXPECT_EQ(presses, (std::vector<bool>{true, false}));
}

TEST_F(Listeners, AToggleFlipsOnClickShowsItsTargetsAndReportsTheNewState) {
    RectTransform& toggle = Target("toggle");
    GameObject& on = scene().CreateGameObject("on");
    GameObject& off = scene().CreateGameObject("off");
    RectTransform& titleRect = Element("title", toggle, {100, 40});
    auto* title = titleRect.gameObject().AddComponent<Text>();
    auto* ctr = toggle.gameObject().AddComponent<framework::QirBtnTargetEnableCtr>();
    ctr->SetTargets(&on, &off);
    ctr->SetTitleInfo({title, Color(0, 1, 0), Color(0.5f, 0.5f, 0.5f)});
    std::vector<bool> reported;
    ctr->onStateChanged().Subscribe([&reported](bool state) { reported.push_back(state); }).Release();
    // From here a click flips the state. It starts as off, so the first tap reports true and the
    // second false.
    ctr->SetCheckClick(true);

    Tap();
    EXPECT_TRUE(ctr->IsTargetEnable());
    EXPECT_TRUE(on.activeSelf());
    EXPECT_FALSE(off.activeSelf());
    EXPECT_EQ(title->color(), Color(0, 1, 0));
    Tap();
    EXPECT_FALSE(ctr->IsTargetEnable());
    EXPECT_EQ(title->color(), Color(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));

    // The second tap left the state off, so this is a real change and not a repeated value; the
    // report count still stays at 2.
    ctr->SetIsTargetEnable(true);
    EXPECT_TRUE(on.activeSelf());
    EXPECT_EQ(reported.size(), 2u) << "setting the state shows it without reporting";

    ctr->SetCheckClick(false);
    // The listener is looked for after a frame, so the check does not demand that it vanish within
    // SetCheckClick itself.
    Step();
    EXPECT_EQ(toggle.gameObject().GetComponent<Qir_UIEventListener>(), nullptr);
    Tap();
    // The state was set to true above, so a click that still got through would have turned it to
    // false.
    EXPECT_TRUE(ctr->IsTargetEnable()) << "clicks no longer flip it";
}

TEST_F(Listeners, TheOtherGraphicsOfAButtonFollowItsPressedTint) {
    RectTransform& buttonRect = Target("button");
    auto* button = buttonRect.gameObject().AddComponent<Button>();
    auto* icon = Element("icon", buttonRect, {50, 50}).gameObject().AddComponent<Image>();
    auto* badge = Element("badge", buttonRect, {20, 20}).gameObject().AddComponent<Image>();
    auto* sync = buttonRect.gameObject().AddComponent<framework::QirBtnClickStateSync>();
    // The badge is a child of the button just like the icon; being on this list is the one
    // difference between them, so it must keep its white tint.
    sync->SetExcludeGraphics({badge});
    Step();

    Pointer(kFinger, PointerPhase::Down);
    // The tint is compared for equality, so the fade must be complete and not merely under way.
    Run(0.2);
    EXPECT_EQ(icon->tint(), button->colors().pressed);
    EXPECT_EQ(badge->tint(), Color::White()) << "excluded";
    // Game time stops after the pressed tint is reached, so the fade back to normal is the part
    // that has to run without it.
    engine.time().SetTimeScale(0.0f);
    Pointer(kFinger, PointerPhase::Up);
    Run(0.2);
    EXPECT_EQ(icon->tint(), button->colors().normal) << "the fade runs on real time";
}

}  // namespace
}  // namespace input_test
