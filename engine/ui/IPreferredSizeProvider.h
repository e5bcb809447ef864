#pragma once

#include "engine/ui/LayoutAxis.h"
#include "engine/ui/UiContext.h"

namespace engine {

// Content that knows how big it would like to be (a text, a sprite, a layout group),
// asked by layout groups and content size fitters. The horizontal size is asked
// before the vertical one, once the element's width is known.
class IPreferredSizeProvider {
public:
    virtual ~IPreferredSizeProvider() = default;
    // Canvas units.
    virtual float PreferredSize(LayoutAxis axis, const UiContext& context) = 0;
};

}  // namespace engine
