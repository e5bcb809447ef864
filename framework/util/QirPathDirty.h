#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace framework {

// A path authored on a template as a list of points.
class QirPathDirty final : public engine::Component {
public:
    // Local to this object unless the template says otherwise.
    bool isLocal() const { return m_isLocal; }
    void SetIsLocal(bool local) { m_isLocal = local; }
    void SetNodes(std::vector<engine::Vector3> nodes) { m_nodesList = std::move(nodes); }
    const std::vector<engine::Vector3>& GetPath() const { return m_nodesList; }

private:
    bool m_isLocal = true;
    std::vector<engine::Vector3> m_nodesList;
};

}  // namespace framework
