#pragma once

#include "engine/ui/LinearLayoutGroup.h"

namespace engine {

// Children one under the other, top to bottom.
class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(LayoutAxis::Vertical) {}
};

}  // namespace engine
