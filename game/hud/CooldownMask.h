#pragma once

#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"

namespace engine {
class Button;
class Image;
class Time;
}  // namespace engine

namespace hushvale {

// A button's cooldown drawn as a draining mask over it: while the mask's fill runs from 1 down
// to 0 the button waits; at 0 the mask hides and the button takes presses again.
class CooldownMask final {
public:
    CooldownMask() = delete;

    // The state of one moment: `fill` 1 just used, 0 ready.
    static void Show(engine::Button* button, engine::Image* mask, float fill);
    // A whole cooldown of `seconds` of game time (a paused match holds it); start it on the
    // component that owns the button.
    static engine::Routine Run(const engine::Time& time, engine::Handle<engine::Button> button,
                               engine::Handle<engine::Image> mask, float seconds);
};

}  // namespace hushvale
