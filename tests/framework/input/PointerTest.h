#pragma once

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTest.h"

namespace input_test {

using namespace engine;

// A UI run with pointers fed straight to the event system, in canvas units (which are
// screen pixels here: the screen is the reference size).
class PointerTest : public ui_test::UiTest {
protected:
    static constexpr Vector2 kCentre{540.0f, 960.0f};
    static constexpr int kFinger = 1;
    static constexpr int kOtherFinger = 2;

    PointerTest() : events(EventSystem::Of(engine)) {}

    // A hit area at the screen's centre.
    RectTransform& Target(const std::string& name, Vector2 size = {200.0f, 100.0f}) {
        RectTransform& rect = Element(name, size);
        rect.gameObject().AddComponent<Image>();
        return rect;
    }
    void Pointer(int id, PointerPhase phase, Vector2 position = kCentre) {
        events.ProcessPointer({id, phase, position});
    }
    void Tap(int id = kFinger, Vector2 position = kCentre) {
        Pointer(id, PointerPhase::Down, position);
        Pointer(id, PointerPhase::Up, position);
    }
    void Run(double seconds) {
        for (double t = 0.0; t < seconds - 1e-9; t += kFrameSeconds) Step();
    }

    EventSystem& events;
};

}  // namespace input_test
