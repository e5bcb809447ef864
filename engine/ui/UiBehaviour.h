#pragma once

#include "engine/core/Component.h"

namespace engine {

struct UiNode;

// Base of the UI components; every object that carries one is a UI element and gets
// a RectTransform. When the UI lays out, every component of an object under a canvas
// describes its role to that object's node (a graphic, a layout group, a mask...), so
// the layout and the renderer need one cast per component.
class UiBehaviour : public Component {
public:
    // Called for disabled components too; each decides what being disabled means.
    virtual void DescribeTo(UiNode& node) { (void)node; }

protected:
    // Subclasses that override it call it first.
    void Awake() override;
};

}  // namespace engine
