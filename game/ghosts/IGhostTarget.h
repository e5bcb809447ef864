#pragma once

namespace hushvale {

// Anything a ghost may strike or kill: a prop or a survivor.
class IGhostTarget {
public:
    virtual ~IGhostTarget() = default;
    virtual bool IsDeath() const = 0;
    // Neither dead nor destroyed, and active in the scene.
    virtual bool IsValid() const = 0;
};

}  // namespace hushvale
