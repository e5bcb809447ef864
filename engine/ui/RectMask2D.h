#pragma once

#include "engine/ui/UiBehaviour.h"

namespace engine {

// Clips everything below it to its rectangle (the screen-aligned bounds of its
// corners), for drawing and for pointer hits. Nested masks intersect. Uses the
// renderer's clip rectangle, so there is no stencil and no soft edge.
class RectMask2D final : public UiBehaviour {
public:
    void DescribeTo(UiNode& node) override;
};

}  // namespace engine
