/*
 * Turns a player's actions into injected pointer and key events and steps the engine between them,
 * so the game moves on only while one of these calls runs. Waits are loops of fixed-length steps
 * measured on the unscaled clock. Clicks find an element, compute its centre and go through Tap,
 * while both walks ask the navigation service for a path and follow its corners. Pointer actions
 * share one finger number and each lifts it before returning, so they must not be nested in one
 * another.
 */
#include "app/demos/PlayDriver.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/nav/NavPath.h"
#include "engine/nav/NavigationService.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "framework/windows/Qir_AWindow.h"
#include "framework/windows/UIManager.h"

namespace hushvale {
namespace {

constexpr int kFinger = 1;
// The stick's knob is pushed this far from where the finger came down, whatever the distance left
// to walk.
constexpr float kDragPixels = 60.0f;
constexpr float kCornerReached = 0.15f;  // world units
// Keys steer in eight directions only, so a corner is reached a little farther off.
constexpr float kKeyCornerReached = 0.3f;
// An axis whose share of the way is below this gets no key of its own.
constexpr float kKeyAxisShare = 0.38f;
// HoldArrows pairs these by index with its array of held flags, so both must keep the order left,
// right, down, up.
constexpr engine::Key kArrows[] = {engine::Key::Left, engine::Key::Right, engine::Key::Down, engine::Key::Up};

}  // namespace

// Real time throughout: a popup that holds the game stops game time, not the player.
void PlayDriver::Seconds(double seconds) {
    const double end = m_engine.time().unscaledTimeAsDouble() + seconds;
    while (m_engine.time().unscaledTimeAsDouble() < end) m_engine.Step(kFrameSeconds);
}

double PlayDriver::Now() const {
    return m_engine.time().unscaledTimeAsDouble();
}

// The condition is tested before the clock, so one that already holds returns true without a step,
// and one that comes true in the last step still counts. It runs once before each step and should
// be cheap.
bool PlayDriver::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    const double end = m_engine.time().unscaledTimeAsDouble() + maxSeconds;
    while (!condition()) {
        if (m_engine.time().unscaledTimeAsDouble() >= end) return false;
        m_engine.Step(kFrameSeconds);
    }
    return true;
}

// The search takes in hidden windows too, so a result may be inactive; callers that need it
// visible check activeInHierarchy. The first window of the class decides: if the rest of the path
// is missing there, the answer is null and no other window is tried.
engine::GameObject* PlayDriver::FindUi(std::string_view path) const {
    const framework::UIManager* ui = framework::UIManager::Instance();
    if (!ui || !ui->Root()) return nullptr;
    // Without a slash the position is npos, and substr(0, npos) keeps the whole path as the
    // window's class. "Panel_Main/Safe/ShopBtn" splits into "Panel_Main" and "Safe/ShopBtn".
    const size_t slash = path.find('/');
    const std::string_view windowName = path.substr(0, slash);
    for (framework::Qir_AWindow* window :
         ui->Root()->gameObject().GetComponentsInChildren<framework::Qir_AWindow>(true)) {
        if (window->className() != windowName) continue;
        if (slash == std::string_view::npos) return &window->gameObject();
        engine::Transform* found = window->transform().Find(path.substr(slash + 1));
        return found ? &found->gameObject() : nullptr;
    }
    return nullptr;
}

engine::GameObject* PlayDriver::FindActive(engine::GameObject& root, std::string_view name) {
    // An inactive object hides its whole branch, so nothing below it needs searching.
    if (!root.activeInHierarchy()) return nullptr;
    if (root.name() == name) return &root;
    for (engine::Transform* child : root.transform().children()) {
        if (engine::GameObject* found = FindActive(child->gameObject(), name)) return found;
    }
    return nullptr;
}

bool PlayDriver::ClickUi(std::string_view path) {
    engine::GameObject* element = FindUi(path);
    return element && Click(*element);
}

// True means that the press was sent, not that anything answered it; callers wait for the effect
// themselves.
bool PlayDriver::Click(engine::GameObject& element) {
    if (!element.activeInHierarchy()) return false;
    m_engine.Step(kFrameSeconds);  // a layout of what the last step showed
    const auto* rect = element.GetComponent<engine::RectTransform>();
    if (!rect) return false;
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 200) and (300,
    // 260) give (200, 230).
    Tap({(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f});
    return true;
}

void PlayDriver::TapWorld(engine::Vector3 worldPoint) {
    const engine::Camera* camera = engine::Camera::Main(m_engine.scene());
    // Without a main camera no tap is sent, and the caller is not told.
    if (camera) Tap(camera->WorldToScreen(worldPoint));
}

void PlayDriver::Tap(engine::Vector2 screenPoint) {
    engine::Input& input = engine::Input::Of(m_engine);
    input.InjectPointerDown(kFinger, screenPoint);
    // The press gets a frame of its own; with both events in one step the game would have no frame
    // with the finger down.
    m_engine.Step(kFrameSeconds);
    input.InjectPointerUp(kFinger, screenPoint);
    m_engine.Step(kFrameSeconds);
}

// The path is computed once at the start and not renewed on the way. False means that there was no
// path or that time ran out; after a timeout the walker stays where it got to.
bool PlayDriver::WalkTo(const engine::Transform& walker, engine::Vector3 target, engine::Vector2 stickAt,
                        double maxSeconds) {
    engine::NavPath path;
    const engine::Vector2 goal{target.x, target.y};
    const auto at = [&walker] { return engine::Vector2{walker.position().x, walker.position().y}; };
    if (!engine::NavigationService::Of(m_engine).CalculatePath(at(), goal, path) || !path.IsValid())
        return false;
    engine::Input& input = engine::Input::Of(m_engine);
    input.InjectPointerDown(kFinger, stickAt);
    m_engine.Step(kFrameSeconds);
    size_t corner = 0;
    const auto corners = path.Corners();
    const double end = m_engine.time().unscaledTimeAsDouble() + maxSeconds;
    while (corner < corners.size() && m_engine.time().unscaledTimeAsDouble() < end) {
        const engine::Vector2 toCorner = corners[corner] - at();
        // A corner already within reach is passed without a step, so several close ones can go in
        // one frame. This also keeps a zero-length direction away from Normalized below.
        if (toCorner.Length() < kCornerReached) {
            ++corner;
            continue;
        }
        // The direction is taken afresh from the walker's present position each frame, which
        // corrects any drift from the straight line.
        input.InjectPointerMove(kFinger, stickAt + toCorner.Normalized() * kDragPixels);
        m_engine.Step(kFrameSeconds);
    }
    // Runs after a timeout as well, so the finger never stays down for the next action.
    input.InjectPointerUp(kFinger, stickAt);
    m_engine.Step(kFrameSeconds);
    return corner >= corners.size();
}

void PlayDriver::HoldJoystick(engine::Vector2 from, engine::Vector2 direction, double seconds) {
    engine::Input& input = engine::Input::Of(m_engine);
    const engine::Vector2 to = from + direction.Normalized() * kDragPixels;
    input.InjectPointerDown(kFinger, from);
    m_engine.Step(kFrameSeconds);
    input.InjectPointerMove(kFinger, to);
    Seconds(seconds);
    input.InjectPointerUp(kFinger, to);
    m_engine.Step(kFrameSeconds);
}

}  // namespace hushvale

namespace hushvale {

void PlayDriver::PressKey(engine::Key key) {
    engine::Input& input = engine::Input::Of(m_engine);
    input.InjectKeyDown(key);
    m_engine.Step(kFrameSeconds);
    input.InjectKeyUp(key);
    m_engine.Step(kFrameSeconds);
}

// The direction is normalized first, so its length does not matter. A share of 0.38 is about 22
// degrees off an axis, which cuts the circle into eight nearly equal parts: (1, 1) becomes (0.71,
// 0.71) and holds right and up, while (0.3, 0.95) holds up alone.
void PlayDriver::HoldArrows(engine::Vector2 direction) {
    const engine::Vector2 unit = direction.Normalized();
    const bool held[] = {(unit.x < -kKeyAxisShare), (unit.x > kKeyAxisShare), (unit.y < -kKeyAxisShare),
                         (unit.y > kKeyAxisShare)};
    engine::Input& input = engine::Input::Of(m_engine);
    for (size_t key = 0; key < std::size(kArrows); ++key) {
        // Sends an event only when a key's state has to change, so a key held across frames is not
        // pressed again.
        if (held[key] != input.GetKey(kArrows[key])) {
            if (held[key])
                input.InjectKeyDown(kArrows[key]);
            else
                input.InjectKeyUp(kArrows[key]);
        }
    }
}

// The position comes from a function rather than a transform, so the caller decides what counts as
// the walker's place. Otherwise it follows corners as WalkTo does, with the wider reach that eight
// directions need.
bool PlayDriver::WalkWithKeys(const std::function<engine::Vector2()>& position, engine::Vector3 target,
                              double maxSeconds) {
    engine::NavPath path;
    if (!engine::NavigationService::Of(m_engine).CalculatePath(position(), {target.x, target.y}, path) ||
        !path.IsValid())
        return false;
    const auto corners = path.Corners();
    size_t corner = 0;
    const double end = m_engine.time().unscaledTimeAsDouble() + maxSeconds;
    while (corner < corners.size() && m_engine.time().unscaledTimeAsDouble() < end) {
        const engine::Vector2 toCorner = corners[corner] - position();
        if (toCorner.Length() < kKeyCornerReached) {
            ++corner;
            continue;
        }
        HoldArrows(toCorner);
        m_engine.Step(kFrameSeconds);
    }
    // A zero direction passes no threshold, so whichever arrows are still down are let go, after a
    // timeout too.
    HoldArrows({});
    m_engine.Step(kFrameSeconds);
    return corner >= corners.size();
}

}  // namespace hushvale
