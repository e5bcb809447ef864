#pragma once

#include "engine/core/Component.h"

namespace framework {

// A part of a window with its own set-up, run when the window calls Init.
class Qir_AView : public engine::Component {
public:
    void Init() { OnInit(); }

protected:
    virtual void OnInit() {}
};

}  // namespace framework
