/*
 * Feeds pointer events to the event system by hand and checks which objects hear them and in what
 * order. Tests lay out elements on a canvas, send Down, Move and Up through the fixture's helpers,
 * and then read the shared log, a click counter or the answers of Raycast and IsPointerOverUI.
 * Events are delivered inside the call that sends them, so results can be read at once; tests call
 * Step where a destroyed object or a button's tint needs a frame. The log grows across a whole
 * test, so it is cleared before a new stretch is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/IWorldRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"

namespace ui_test {
namespace {

using Log = std::vector<std::string>;

// Writes "object.event" for every pointer event it gets.
class Recorder final : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IPointerEnterHandler,
                       public IPointerExitHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
public:
    explicit Recorder(Log& log) : m_log(log) {}
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData&) override { Write("click"); }
    void OnPointerEnter(PointerEventData&) override { Write("enter"); }
    void OnPointerExit(PointerEventData&) override { Write("exit"); }
    void OnBeginDrag(PointerEventData&) override { Write("beginDrag"); }
    void OnDrag(PointerEventData&) override { Write("drag"); }
    void OnEndDrag(PointerEventData&) override { Write("endDrag"); }

private:
    // Objects in one test need different names to be told apart in the log.
    void Write(const char* event) { m_log.push_back(gameObject().name() + "." + event); }
    // Shared by reference: recorders on different objects write into one sequence, which is how
    // the order between them can be checked.
    Log& m_log;
};

// Plays the game world: gives the same object for every position, or nothing while hit is null,
// and counts the questions so a test can tell whether the world was asked at all.
class FakeWorld final : public IWorldRaycaster {
public:
    GameObject* Raycast(Vector2 screenPosition) override {
        ++asked;
        lastPosition = screenPosition;
        return hit;
    }
    GameObject* hit = nullptr;
    int asked = 0;
    Vector2 lastPosition;
};

// The mouse and the fingers differ after a release: the mouse stays over what it was on, while a
// finger leaves it.
constexpr int kMouse = EventSystem::kMousePointerId;
constexpr int kFinger = 1;
constexpr int kOtherFinger = 2;

// Positions below are canvas units with y up; on this canvas they are also screen pixels.
class EventSystemTest : public UiTest {
protected:
    EventSystemTest() : events(EventSystem::Of(engine)) {}

    // An element with a sprite-less image: invisible, but it catches pointers.
    RectTransform& Target(const std::string& name, RectTransform& parent, Vector2 size,
                          Vector2 position = {}) {
        RectTransform& rect = Element(name, parent, size, position);
        rect.gameObject().AddComponent<Image>();
        return rect;
    }
    RectTransform& Target(const std::string& name, Vector2 size, Vector2 position = {}) {
        return Target(name, canvasRect(), size, position);
    }
    Recorder& Record(RectTransform& rect) { return *rect.gameObject().AddComponent<Recorder>(log); }
    // clicks is held by reference and must live as long as the button can still be clicked.
    Button& MakeButton(RectTransform& rect, int& clicks) {
        Button& button = *rect.gameObject().AddComponent<Button>();
        button.onClick().Subscribe(button, [&clicks] { ++clicks; });
        return button;
    }

    void Send(int id, PointerPhase phase, Vector2 canvasPoint) {
        events.ProcessPointer({id, phase, canvasPoint});
    }
    void Down(int id, Vector2 p) { Send(id, PointerPhase::Down, p); }
    void Move(int id, Vector2 p) { Send(id, PointerPhase::Move, p); }
    void Up(int id, Vector2 p) { Send(id, PointerPhase::Up, p); }
    // There is no Move first. The press itself brings the pointer onto the element, so a first tap
    // logs an enter before the down.
    void Tap(int id, Vector2 p) {
        Down(id, p);
        Up(id, p);
    }

    // The centre of the screen, and points away from it.
    static constexpr Vector2 kCentre{540, 960};
    // 400 to either side of the centre, which is where tests place elements with an offset of -400
    // or 400.
    static constexpr Vector2 kLeft{140, 960};
    static constexpr Vector2 kRight{940, 960};

    EventSystem& events;
    Log log;
};

TEST_F(EventSystemTest, ClickNeedsTheReleaseOnTheElementThatWasPressed) {
    int okClicks = 0, cancelClicks = 0;
    MakeButton(Target("ok", {200, 100}, {-400, 0}), okClicks);
    MakeButton(Target("cancel", {200, 100}, {400, 0}), cancelClicks);
    Tap(kMouse, kLeft);
    EXPECT_EQ(okClicks, 1);
    // Pressed on one, released on the other, or on nothing: no click anywhere.
    Down(kMouse, kLeft);
    Up(kMouse, kRight);
    Down(kMouse, kLeft);
    // The centre lies between the two buttons, 300 from the nearest edge of each.
    Up(kMouse, kCentre);
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(cancelClicks, 0);
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandler) {
    int clicks = 0;
    RectTransform& button = Target("button", {300, 100});
    MakeButton(button, clicks);
    // Has an image but no handlers, so it is hit first and the events climb to the button.
    Target("label", button, {100, 50});
    Tap(kMouse, kCentre);
    EXPECT_EQ(clicks, 1);
    // A child with handlers of its own keeps the events (the mouse is over it already).
    Record(*button.transform().Find("label")->gameObject().GetComponent<RectTransform>());
    Tap(kMouse, kCentre);
    // Still 1: the climb stops at the label, so the button does not get this click.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log, (Log{"label.down", "label.up", "label.click"}));
}

TEST_F(EventSystemTest, EveryHandlerOnTheTakingObjectHearsTheEvent) {
    int clicks = 0;
    RectTransform& button = Target("button", {300, 100});
    MakeButton(button, clicks);
    Record(button);  // a listener beside the button
    Tap(kMouse, kCentre);
    // The climb looks for an object, not a component, so the Button and the Recorder on it both
    // get the click.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log, (Log{"button.enter", "button.down", "button.up", "button.click"}));
}

// A parent that takes the down (a scroll list stopping its glide) must not take the
// click from a row inside it that only clicks.
class DownTaker final : public Component, public IPointerDownHandler {
public:
    void OnPointerDown(PointerEventData&) override { ++downs; }
    int downs = 0;
};
// Has no down handler, so a press on it goes on up to the parent.
class ClickOnly final : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { ++clicks; }
    int clicks = 0;
};

TEST_F(EventSystemTest, ARowThatOnlyClicksKeepsItsClickInsideAParentThatTakesTheDown) {
    RectTransform& list = Target("list", {600, 400});
    auto* scroller = list.gameObject().AddComponent<DownTaker>();
    RectTransform& row = Target("row", list, {500, 100});
    auto* clicker = row.gameObject().AddComponent<ClickOnly>();
    // Down and click each find their own taker: the down climbs past the row to the list, the
    // click stays with the row. Tying the click to whoever took the down would leave the row with
    // none.
    Tap(kMouse, kCentre);
    EXPECT_EQ(scroller->downs, 1);
    EXPECT_EQ(clicker->clicks, 1);
}

TEST_F(EventSystemTest, DraggingPastTheThresholdCancelsTheClick) {
    int clicks = 0;
    RectTransform& list = Target("list", {1000, 1000});
    Record(list);
    // 100 high, so it reaches 50 above the centre. The moves of 9, 30 and 40 stay on it, and it is
    // the drag that cancels the click, not leaving the row.
    RectTransform& row = Target("row", list, {1000, 100});
    MakeButton(row, clicks);
    events.SetDragThreshold(10);
    // Under the threshold it is still a click, and the list sees no drag.
    Down(kFinger, kCentre);
    Move(kFinger, kCentre + Vector2{0, 9});
    Up(kFinger, kCentre + Vector2{0, 9});
    EXPECT_EQ(clicks, 1);
    log.clear();
    Down(kFinger, kCentre);
    // The drag climbs from the row to the list. The move that passes 10 sends both beginDrag and
    // the first drag.
    Move(kFinger, kCentre + Vector2{0, 30});
    Move(kFinger, kCentre + Vector2{0, 40});
    Up(kFinger, kCentre);
    EXPECT_EQ(clicks, 1);
    // There is no list.down or list.up because the row's button takes those.
    EXPECT_EQ(log,
              (Log{"list.enter", "list.beginDrag", "list.drag", "list.drag", "list.endDrag", "list.exit"}));
}

TEST_F(EventSystemTest, AnObjectDraggedAndReleasedOverItselfDoesNotClick) {
    Record(Target("card", {400, 400}));
    Down(kMouse, kCentre);
    // 50 is past the default threshold but well inside the card, which reaches 200 each way.
    Move(kMouse, kCentre + Vector2{50, 0});
    Up(kMouse, kCentre);
    // The up still arrives, ahead of endDrag, but no click follows.
    EXPECT_EQ(log,
              (Log{"card.enter", "card.down", "card.beginDrag", "card.drag", "card.up", "card.endDrag"}));
}

TEST_F(EventSystemTest, PointersAreTrackedEachOnTheirOwn) {
    int aClicks = 0, bClicks = 0;
    MakeButton(Target("a", {200, 100}, {-400, 0}), aClicks);
    MakeButton(Target("b", {200, 100}, {400, 0}), bClicks);
    Down(kFinger, kLeft);
    Down(kOtherFinger, kRight);
    Up(kFinger, kLeft);
    Up(kOtherFinger, kRight);
    EXPECT_EQ(aClicks, 1);
    EXPECT_EQ(bClicks, 1);
    // A finger releasing on what another finger pressed clicks nothing.
    Down(kFinger, kLeft);
    Down(kOtherFinger, kRight);
    // This finger pressed b, so letting go on a gives no click even though the other finger is
    // holding a.
    Up(kOtherFinger, kLeft);
    EXPECT_EQ(aClicks, 1);
    // The first finger's press is untouched by that and completes as usual.
    Up(kFinger, kLeft);
    EXPECT_EQ(aClicks, 2);
}

TEST_F(EventSystemTest, EnterAndExitFollowThePointerUpToTheCommonParent) {
    RectTransform& button = Target("button", {400, 200});
    Record(button);
    Record(Target("icon", button, {100, 100}, {-100, 0}));
    // The icon covers x -150 to -50 from the centre. Enter goes from the innermost object
    // outwards.
    Move(kMouse, kCentre + Vector2{-100, 0});
    EXPECT_EQ(log, (Log{"icon.enter", "button.enter"}));
    log.clear();
    // Onto the button itself: the pointer is still over the button.
    Move(kMouse, kCentre + Vector2{100, 0});
    EXPECT_EQ(log, (Log{"icon.exit"}));
    log.clear();
    // 400 left of the centre, while the button ends at 200. The icon was left before, so it does
    // not exit twice.
    Move(kMouse, kLeft);
    EXPECT_EQ(log, (Log{"button.exit"}));
}

TEST_F(EventSystemTest, AFingerThatLiftsLeavesAndIsNoLongerOverTheUi) {
    Record(Target("panel", {400, 400}));
    Tap(kFinger, kCentre);
    // Lifting ends the hover last: up and click are delivered before the exit.
    EXPECT_EQ(log, (Log{"panel.enter", "panel.down", "panel.up", "panel.click", "panel.exit"}));
    EXPECT_FALSE(events.IsPointerOverUI(kFinger));
    Tap(kMouse, kCentre);
    EXPECT_TRUE(events.IsPointerOverUI(kMouse));
}

TEST_F(EventSystemTest, TheTopmostGraphicInDrawOrderIsHit) {
    Record(Target("below", {400, 400}));
    RectTransform& popupRoot = Element("popupRoot", kScreen);
    NestedCanvas("popup", popupRoot, 10, true);
    Record(Target("above", *popupRoot.transform().Find("popup")->gameObject().GetComponent<RectTransform>(),
                  {400, 400}));
    // Drawn later within the root canvas, but the popup canvas sorts above it.
    Record(Target("later", {400, 400}));
    Tap(kMouse, kCentre);
    // Entry 0 is above.enter, sent by the same press.
    EXPECT_EQ(log.at(1), "above.down");
}

TEST_F(EventSystemTest, RaycastTargetsAndCanvasGroupsDecideWhatIsHit) {
    Record(Target("back", {800, 800}));
    RectTransform& front = Target("front", {400, 400});
    Record(front);
    front.gameObject().GetComponent<Image>()->SetRaycastTarget(false);
    // The front element still has its handlers, but an image that is no raycast target lets the
    // pointer through to what lies behind.
    EXPECT_EQ(events.Raycast(kCentre).object->name(), "back");

    front.gameObject().GetComponent<Image>()->SetRaycastTarget(true);
    CanvasGroup& group = *front.gameObject().AddComponent<CanvasGroup>();
    // The image is a raycast target again, so now it is the group alone that lets the pointer
    // through.
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(events.Raycast(kCentre).object->name(), "back");
    // A group that only stops interaction still catches the pointer.
    group.SetBlocksRaycasts(true);
    group.SetInteractable(false);
    EXPECT_EQ(events.Raycast(kCentre).object->name(), "front");
}

TEST_F(EventSystemTest, ANonInteractableButtonDoesNotClick) {
    int clicks = 0;
    RectTransform& rect = Target("button", {200, 200});
    Button& button = MakeButton(rect, clicks);
    button.SetInteractable(false);
    Tap(kMouse, kCentre);
    // Back to true so that the second tap is stopped by the group alone. The Disabled state at the
    // end comes from the group too.
    button.SetInteractable(true);
    rect.gameObject().AddComponent<CanvasGroup>()->SetInteractable(false);
    Tap(kMouse, kCentre);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.state(), Button::State::Disabled);
}

TEST_F(EventSystemTest, MasksClipHits) {
    RectTransform& viewport = Target("viewport", {400, 400});
    viewport.gameObject().AddComponent<RectMask2D>();
    RectTransform& inner = Target("inner", viewport, {200, 200});
    // Half widths from the centre: viewport 200, inner 100, content 500. Content reaches past
    // both, so the masks decide where it can be hit.
    RectTransform& content = Target("content", inner, {1000, 100});
    (void)content;
    EXPECT_EQ(events.Raycast(kCentre).object->name(), "content");
    // Beyond the viewport's edge the content is clipped away; behind it is nothing.
    EXPECT_EQ(events.Raycast(kCentre + Vector2{300, 0}).object, nullptr);
    // Nested masks intersect.
    inner.gameObject().AddComponent<RectMask2D>();
    // 150 is inside the viewport's 200 but past inner's 100. Content is cut off there, and the hit
    // falls to the viewport's own image.
    EXPECT_EQ(events.Raycast(kCentre + Vector2{150, 0}).object->name(), "viewport");
}

TEST_F(EventSystemTest, PointersMissingTheUiGoToTheWorld) {
    FakeWorld world;
    GameObject& door = scene().CreateGameObject("door");
    door.AddComponent<Recorder>(log);
    world.hit = &door;
    events.SetWorldRaycaster(&world);
    Record(Target("hud", {200, 200}));
    Tap(kMouse, kLeft);
    // The door hears the same sequence as a UI element would, though the pointer does not count as
    // over the UI.
    EXPECT_EQ(log, (Log{"door.enter", "door.down", "door.up", "door.click"}));
    EXPECT_FALSE(events.IsPointerOverUI(kMouse));
    EXPECT_EQ(world.lastPosition, kLeft);
    // The UI in front stops the pointer from reaching the world.
    log.clear();
    const int asked = world.asked;
    Tap(kMouse, kCentre);
    EXPECT_EQ(world.asked, asked);
    // World and UI share one hover: the door is left before the hud is entered.
    EXPECT_EQ(log, (Log{"door.exit", "hud.enter", "hud.down", "hud.up", "hud.click"}));
    EXPECT_TRUE(events.IsPointerOverUI(kMouse));
}

TEST_F(EventSystemTest, PointersMeetTheCanvasScaledToTheScreen) {
    ui.SetScreenSize({540, 960});
    canvasObject.AddComponent<CanvasScaler>();
    // In canvas units the square spans x 980 to 1080 and y 1820 to 1920; at half scale that is 490
    // to 540 and 910 to 960 in pixels. The first point below is its middle, the second lies 5
    // pixels off its left edge.
    Record(Target("corner", {100, 100}, {490, 910}));  // the canvas's top-right 100 x 100
    EXPECT_EQ(events.Raycast({515, 935}).object->name(), "corner");
    EXPECT_EQ(events.Raycast({485, 935}).object, nullptr);
}

TEST_F(EventSystemTest, DestroyingThePressedObjectEndsThePressQuietly) {
    int clicks = 0;
    RectTransform& rect = Target("button", {200, 200});
    MakeButton(rect, clicks);
    Down(kMouse, kCentre);
    scene().Destroy(rect.gameObject());
    // Gives the scene a frame after Destroy, so the release arrives for a press whose object is
    // gone.
    Step();
    Up(kMouse, kCentre);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(events.IsPointerOverUI(kMouse));
}

TEST_F(EventSystemTest, ButtonTintFollowsItsState) {
    int clicks = 0;
    RectTransform& rect = Target("button", {200, 200});
    Button& button = MakeButton(rect, clicks);
    ColorBlock colors;
    // With no fade the tint jumps, so it can be read right after each pointer event.
    colors.fadeDuration = 0.0f;
    button.SetColors(colors);
    Graphic& graphic = *rect.gameObject().GetComponent<Image>();
    Step();
    EXPECT_EQ(graphic.tint(), colors.normal);
    Move(kMouse, kCentre);
    EXPECT_EQ(graphic.tint(), colors.highlighted);
    Down(kMouse, kCentre);
    EXPECT_EQ(graphic.tint(), colors.pressed);
    // The mouse is still over the button after letting go, so the tint goes back to highlighted,
    // not normal.
    Up(kMouse, kCentre);
    EXPECT_EQ(graphic.tint(), colors.highlighted);
    button.SetInteractable(false);
    // No pointer event comes with this change, so a frame passes before the tint is read.
    Step();
    EXPECT_EQ(graphic.tint(), colors.disabled);
    // The tint never touches the colour that code and tweens own.
    EXPECT_EQ(graphic.color(), Color::White());
}

TEST_F(EventSystemTest, ButtonTintFadesOverRealTime) {
    int clicks = 0;
    RectTransform& rect = Target("button", {200, 200});
    Button& button = MakeButton(rect, clicks);
    ColorBlock colors;
    colors.fadeDuration = 0.2f;
    button.SetColors(colors);
    Step();
    // Stops scaled time; a fade that followed it would stay at its first colour.
    engine.time().SetTimeScale(0.0f);
    // Pressed without hovering first, so the fade runs from normal straight to pressed, and 0.1 s
    // of 0.2 s is the middle between them.
    Down(kMouse, kCentre);
    for (int frame = 0; frame < 6; ++frame) Step();  // 0.1 s
    const Color halfway = rect.gameObject().GetComponent<Image>()->tint();
    EXPECT_NEAR(halfway.r, (colors.normal.r + colors.pressed.r) / 2, 0.02);
    // 12 more frames bring the total to 0.3 s, past the end of the fade, so the tint has to rest
    // on the exact colour.
    for (int frame = 0; frame < 12; ++frame) Step();
    EXPECT_EQ(rect.gameObject().GetComponent<Image>()->tint(), colors.pressed);
}

}  // namespace
}  // namespace ui_test
