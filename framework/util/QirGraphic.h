#pragma once

#include "engine/ui/Graphic.h"

namespace framework {

// An invisible area that still catches pointers: a graphic with no quads.
class QirGraphic final : public engine::Graphic {
public:
    void Populate(engine::UiMesh&, const engine::UiRect&, const engine::UiContext&) override {}
};

}  // namespace framework
