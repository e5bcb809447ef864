/*
 * Turns a store fault into a message for the player: TextKey picks the language key, and Show
 * translates it and passes it to the tip banner.
 */
#include "game/popups/SaveProblemNotice.h"

#include "game/menus/MenuServices.h"
#include "game/popups/TipController.h"

namespace hushvale {

std::string_view SaveProblemNotice::TextKey(engine::StoreFault fault) {
    switch (fault) {
        case engine::StoreFault::None: return {};
        case engine::StoreFault::ReadOnly: return "Progress cannot be saved: the save folder may not be written.";
        case engine::StoreFault::Full:
            return "Progress cannot be saved: the disk is full. Free some space and it is saved again.";
        case engine::StoreFault::Locked: return "Progress cannot be saved: another program holds the save file.";
        case engine::StoreFault::Unavailable: return "Progress cannot be saved: the save file cannot be opened.";
    }
    // Reached only by a value outside the enumerators, which is then treated like None.
    return {};
}

void SaveProblemNotice::Show(engine::StoreFault fault) {
    const std::string_view key = TextKey(fault);
    // The empty key of None ends here, so a store without a fault leaves a running tip alone.
    if (!key.empty()) TipController::ShowTip(MenuServices::Localized(key), kSeconds);
}

}  // namespace hushvale
