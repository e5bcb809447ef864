#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "framework/uieffects/Qir_RenderSort.h"

namespace engine {
class SpriteRenderer;
}

namespace framework {

// The draw order of the effect renderer (a sprite renderer) on its object; without one
// it reads 0 and ignores writes.
class Qir_UIEffectRenderSort final : public engine::Component, public Qir_RenderSort {
public:
    int sortingOrder() const override;
    void SetSortingOrder(int order) override;

protected:
    void Awake() override { Init(); }

private:
    // Once, on creation or first use.
    void Init() const;

    mutable engine::Handle<engine::SpriteRenderer> m_PSRenderer;
    mutable bool m_IsInit = false;
};

}  // namespace framework
