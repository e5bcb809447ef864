#pragma once

#include <string_view>

#include "engine/prefs/StoreFault.h"

namespace hushvale {

// Tells the player in the tip banner that progress is not being saved, and why: at
// boot when the store cannot be written, and after every save that failed.
class SaveProblemNotice final {
public:
    SaveProblemNotice() = delete;

    static constexpr int kSeconds = 5;

    // The language key of the reason; empty for None.
    static std::string_view TextKey(engine::StoreFault fault);
    // Nothing for None.
    static void Show(engine::StoreFault fault);
};

}  // namespace hushvale
