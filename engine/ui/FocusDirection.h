#pragma once

namespace engine {

// Where a key, the d-pad or the stick moves a keyboard focus, on screen (y up).
enum class FocusDirection { Up, Down, Left, Right };

}  // namespace engine
