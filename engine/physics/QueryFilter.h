#pragma once

#include "engine/physics/LayerMask.h"

namespace engine {

enum class QueryTriggers { Ignore, Collide };

// What a ray cast or overlap query may find: colliders on the mask's layers, and trigger
// areas only when asked, since walls and props that block are solid colliders.
struct QueryFilter {
    LayerMask layers = LayerMask::All();
    QueryTriggers triggers = QueryTriggers::Ignore;

    QueryFilter() = default;
    // Implicit: a layer mask alone is the usual filter.
    QueryFilter(LayerMask mask, QueryTriggers hitTriggers = QueryTriggers::Ignore)
        : layers(mask), triggers(hitTriggers) {}

    bool Accepts(int layer, bool isTrigger) const {
        return layers.Contains(layer) && (!isTrigger || triggers == QueryTriggers::Collide);
    }
};

}  // namespace engine
