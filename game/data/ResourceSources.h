#pragma once

#include "game/data/ConfigController.h"
#include "game/data/LocalizationMgr.h"

namespace engine {
class Engine;
}

namespace hushvale {

// The configuration and the language table read through the run's resources.
class ResourceSources final {
public:
    ResourceSources() = delete;

    static ConfigController::TextSource Texts(engine::Engine& engine);
    static LocalizationMgr::ByteSource Bytes(engine::Engine& engine);
};

}  // namespace hushvale
