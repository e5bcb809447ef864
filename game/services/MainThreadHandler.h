#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "framework/core/QirLoop.h"

namespace hushvale {

// A service notification that may come from any thread, turned into a handler that runs on
// the main thread, and only while `unit` still stands.
template <class Unit, class Fn>
std::function<void()> MainThreadHandler(Unit* unit, Fn fn) {
    return [self = engine::Handle<Unit>(unit), fn] {
        framework::QirLoop::RunOnMainThread([self, fn] {
            if (Unit* alive = self.Get()) fn(*alive);
        });
    };
}

}  // namespace hushvale
