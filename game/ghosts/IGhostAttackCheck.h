#pragma once

#include <vector>

namespace hushvale {

class IGhostTarget;

// Told the whole list of targets in a ghost's reach whenever it changes.
class IGhostAttackCheck {
public:
    virtual ~IGhostAttackCheck() = default;
    virtual void OnUpdateGhostTarget(const std::vector<IGhostTarget*>& mGhostTargetList) = 0;
};

}  // namespace hushvale
