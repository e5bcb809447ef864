#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/ui/FocusDirection.h"
#include "engine/ui/UiRect.h"

namespace engine {

// Where a keyboard focus goes among elements, decided by where they lie (rects in one space,
// y up), so a window needs no authored neighbours: a new button is reachable as it is placed.
class FocusNavigator final {
public:
    FocusNavigator() = delete;

    // The nearest element whose centre lies beyond `from`'s in that direction, and not farther
    // off to the side than ahead, favouring elements in line with it; none when nothing lies
    // that way.
    static std::optional<size_t> Next(std::span<const UiRect> rects, size_t from, FocusDirection direction);
    // The reading order: rows from the top (elements whose heights overlap share a row),
    // each from the left.
    static std::vector<size_t> ReadingOrder(std::span<const UiRect> rects);
};

}  // namespace engine
