#pragma once

namespace framework {

// The full-screen image put behind a window. Both kinds catch every click behind it.
enum class UIWindowBgMaskMode : int {
    None = 0,
    Normal = 1,  // invisible
    Black = 2,   // black at the window's bgMaskAlpha
};

}  // namespace framework
