#pragma once

namespace engine {

// What a tween does when one loop ends and another begins.
enum class LoopType {
    Restart,      // jump back to the start value
    Yoyo,         // play backwards, then forwards again
    Incremental,  // carry on from the end value by the same change (tweens only; sequences restart)
};

}  // namespace engine
