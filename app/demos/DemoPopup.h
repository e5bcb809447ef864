#pragma once

#include "framework/tween/Qir_AWindowComp.h"

namespace hushvale {

// The demo's popup window: it stands on the special-effect layer, as a window with a
// frosted-glass backdrop must.
class DemoPopup final : public framework::Qir_AWindowComp {
public:
    bool IsOnSpecialEffectLayer() const override { return true; }
};

}  // namespace hushvale
