/*
 * Translates SDL events into InputEvents and queues them on an Input, which applies them at its
 * next BeginFrame. Handle picks a handler by event type; the handlers convert positions through
 * the current mapping and SDL's finger ids into small ones. Two maps carry state between events:
 * open controllers by instance id, and fingers now on the screen. Events that refer to a finger or
 * a controller stick missing from those maps are dropped.
 */
#include "engine/input/SdlInputSource.h"

#include <SDL.h>

#include <algorithm>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// HandleKey and HandleButton pass SDL's numbers straight through, so these samples stop the build
// if the enums drift from SDL's values.
static_assert(static_cast<int32_t>(Key::Escape) == SDLK_ESCAPE);
static_assert(static_cast<int32_t>(Key::Return) == SDLK_RETURN);
static_assert(static_cast<int32_t>(Key::A) == SDLK_a);
static_assert(static_cast<int32_t>(Key::F11) == SDLK_F11);
static_assert(static_cast<int32_t>(Key::Right) == SDLK_RIGHT);
static_assert(static_cast<int32_t>(Key::Up) == SDLK_UP);
static_assert(static_cast<int32_t>(Key::AndroidBack) == SDLK_AC_BACK);
static_assert(static_cast<int>(GamepadButton::B) == SDL_CONTROLLER_BUTTON_B);
static_assert(static_cast<int>(GamepadButton::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);

constexpr float kAxisMax = 32767.0f;
// Touch ids start right after the mouse's, so a finger and the mouse can never share one.
constexpr int kFirstTouchFinger = Input::kMouseFinger + 1;

float AxisValue(SDL_GameController* controller, SDL_GameControllerAxis axis) {
    // SDL's axes run from -32768 to 32767, so the lowest value divides to just under -1 and the
    // clamp trims it.
    return std::clamp(SDL_GameControllerGetAxis(controller, axis) / kAxisMax, -1.0f, 1.0f);
}

}  // namespace

struct SdlInputSource::Impl {
    explicit Impl(Input& target) : input(target) {
        // A failure here is not fatal: keyboard, mouse and touch work without this subsystem. The
        // result is kept so the destructor quits only what was started.
        controllersStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        if (!controllersStarted)
            Log::Info(std::string("input: no gamepads: ") + SDL_GetError());
    }
    ~Impl() {
        // Controllers are closed while their subsystem is still running, so this loop comes before
        // the quit.
        for (const auto& [id, controller] : controllers) SDL_GameControllerClose(controller);
        if (controllersStarted)
            SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    void HandleKey(const SDL_KeyboardEvent& key) {
        // A held key makes SDL send repeated key-downs; only the first is a press.
        if (key.repeat)
            return;
        input.Inject(KeyEvent{key.keysym.sym, key.type == SDL_KEYDOWN});
    }
    void HandleMouseButton(const SDL_MouseButtonEvent& button) {
        if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT)
            return;
        const PointerAction action =
            button.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up;
        input.Inject(PointerEvent{Input::kMouseFinger, action,
                                  mapping.FromWindowPoint(WindowPoint(button.x, button.y))});
    }
    void HandleMouseMotion(const SDL_MouseMotionEvent& motion) {
        if (motion.which == SDL_TOUCH_MOUSEID)
            return;
        const Vector2 position = mapping.FromWindowPoint(WindowPoint(motion.x, motion.y));
        // The move is queued whether or not a button is held, which keeps mousePosition current;
        // with the left button down the same motion also drags finger 0.
        input.Inject(MouseMoveEvent{position});
        if (motion.state & SDL_BUTTON_LMASK)
            input.Inject(PointerEvent{Input::kMouseFinger, PointerAction::Move, position});
    }
    void HandleFinger(const SDL_TouchFingerEvent& finger) {
        const Vector2 position = mapping.FromNormalized({finger.x, finger.y});
        if (finger.type == SDL_FINGERDOWN) {
            input.Inject(PointerEvent{AssignFinger(finger.fingerId), PointerAction::Down, position});
            return;
        }
        // Only a finger-down assigns an id, so a motion or lift of a finger never seen going down
        // ends here.
        const auto known = fingers.find(finger.fingerId);
        if (known == fingers.end())
            return;
        const bool lifted = finger.type == SDL_FINGERUP;
        input.Inject(PointerEvent{known->second, lifted ? PointerAction::Up : PointerAction::Move, position});
        // The id is free at once, while this Up may still be queued. A new finger can take it in
        // the same frame; TouchTracker then holds the new Down back until the next.
        if (lifted)
            fingers.erase(known);
    }
    // The lowest free id, so fingers stay small numbers as on a phone.
    int AssignFinger(SDL_FingerID sdlFinger) {
        // Counts up until no finger has the id: with 1 and 3 in use, the new finger gets 2.
        int id = kFirstTouchFinger;
        while (
            std::any_of(fingers.begin(), fingers.end(), [id](const auto& pair) { return pair.second == id; }))
            ++id;
        fingers[sdlFinger] = id;
        return id;
    }
    void OpenController(int deviceIndex) {
        SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
        if (!controller) {
            Log::Warning(std::string("input: cannot open a gamepad: ") + SDL_GetError());
            return;
        }
        // The device index only serves to open the controller. Later events name it by instance
        // id, so that is the key and the pad id Input sees.
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        if (!controllers.emplace(id, controller).second) {
            // SDL counts opens of a controller, so this close undoes the second open and the
            // stored handle stays valid.
            SDL_GameControllerClose(controller);  // SDL reported it twice
            return;
        }
        input.Inject(GamepadConnectionEvent{id, true});
    }
    void CloseController(SDL_JoystickID id) {
        const auto known = controllers.find(id);
        // Just controllers that were opened and announced get a disconnect event, and each gets it
        // once.
        if (known == controllers.end())
            return;
        SDL_GameControllerClose(known->second);
        controllers.erase(known);
        input.Inject(GamepadConnectionEvent{id, false});
    }
    void HandleAxis(const SDL_ControllerAxisEvent& axis) {
        const bool leftStick =
            axis.axis == SDL_CONTROLLER_AXIS_LEFTX || axis.axis == SDL_CONTROLLER_AXIS_LEFTY;
        const auto known = controllers.find(axis.which);
        // Triggers and the right stick are ignored here.
        if (!leftStick || known == controllers.end())
            return;
        // The event carries a single axis, but GamepadStickEvent replaces the whole stick, so both
        // axes are read from the controller.
        SDL_GameController* controller = known->second;
        // SDL's y axis points down; ours up.
        const Vector2 value{AxisValue(controller, SDL_CONTROLLER_AXIS_LEFTX),
                            -AxisValue(controller, SDL_CONTROLLER_AXIS_LEFTY)};
        input.Inject(GamepadStickEvent{axis.which, value});
    }
    void HandleButton(const SDL_ControllerButtonEvent& button) {
        // The check must come before the cast: GamepadButton ends at DpadRight, the number just
        // below MISC1.
        if (button.button >= SDL_CONTROLLER_BUTTON_MISC1)
            return;  // beyond the buttons we name
        input.Inject(GamepadButtonEvent{button.which, static_cast<GamepadButton>(button.button),
                                        button.type == SDL_CONTROLLERBUTTONDOWN});
    }
    static Vector2 WindowPoint(Sint32 x, Sint32 y) { return {static_cast<float>(x), static_cast<float>(y)}; }

    // Not owned: the Input must outlive the last call to Handle.
    Input& input;
    // Applied as each event arrives, so positions already queued keep the mapping they were made
    // with.
    PointerMapping mapping;
    bool controllersStarted = false;
    std::unordered_map<SDL_JoystickID, SDL_GameController*> controllers;
    // SDL's finger id to the id Input sees; an entry lasts from the finger's down to its lift.
    std::unordered_map<SDL_FingerID, int> fingers;
};

SdlInputSource::SdlInputSource(Input& input) : m_impl(std::make_unique<Impl>(input)) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
SdlInputSource::~SdlInputSource() = default;

void SdlInputSource::SetMapping(const PointerMapping& mapping) {
    m_impl->mapping = mapping;
}

void SdlInputSource::Handle(const SDL_Event& event) {
    // Takes any SDL event; types not listed are ignored, so the caller need not filter.
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            m_impl->HandleKey(event.key);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            m_impl->HandleMouseButton(event.button);
            break;
        case SDL_MOUSEMOTION:
            m_impl->HandleMouseMotion(event.motion);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            m_impl->HandleFinger(event.tfinger);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device "which" is a device index; for a removed one it is the instance
            // id, so the two calls take different kinds of number.
            m_impl->OpenController(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            m_impl->CloseController(event.cdevice.which);
            break;
        case SDL_CONTROLLERAXISMOTION:
            m_impl->HandleAxis(event.caxis);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            m_impl->HandleButton(event.cbutton);
            break;
        default:
            break;
    }
}

}  // namespace engine
