#pragma once

#include <functional>

#include "engine/tween/TweenValue.h"

namespace engine {

// Reads and writes the animated value. Called only while the tween's target object is
// alive, so the functions may hold raw pointers to it or into it.
struct TweenAccessor {
    std::function<TweenValue()> get;
    std::function<void(const TweenValue&)> set;
};

}  // namespace engine
