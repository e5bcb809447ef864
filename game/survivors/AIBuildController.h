#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hushvale {

class BuildController;
class RoomController;

// A computer survivor's building: first a configured task list, then, once the room has a
// basic economy and defence, free random building within caps. Acts every ten seconds.
class AIBuildController final : public engine::Component {
public:
    // Adds and binds the room's build controller and loads the tasks.
    void Init(RoomController& room);
    void StartBuild();
    void StopBuild();
    BuildController* RoomBuildController() const;
};

}  // namespace hushvale
