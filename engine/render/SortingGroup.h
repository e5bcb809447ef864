#pragma once

#include "engine/core/Component.h"

namespace engine {

// Draws everything below its object (its own object included) as one unit at its
// sortingOrder among its siblings in draw order; inside, the members sort among
// themselves. Groups nest.
class SortingGroup final : public Component {
public:
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

private:
    int m_sortingOrder = 0;
};

}  // namespace engine
