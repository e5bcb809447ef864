#pragma once

#include "engine/core/Handle.h"
#include "engine/resources/ComponentTypeBuilder.h"
#include "framework/windows/UIManager.h"
#include "game/popups/AnimatedPopup.h"

namespace hushvale {

// A popup that offers a rescue for a video: it pops open and closed on its animation root,
// and holds the match (game time stopped) while it is open.
class OfferPopup : public AnimatedPopup {
protected:
    template <class C>
    static engine::ComponentTypeBuilder<C> RegisterFields(engine::ComponentTypeBuilder<C> builder) {
        builder.Field("aniTransform", &OfferPopup::aniTransform);
        return builder;
    }
    // Shows the popup W (this one) unless it is shown already.
    template <class W>
    void ShowSelf() {
        auto* ui = framework::UIManager::Instance();
        if (ui && !IsShown()) ui->ShowWindow<W>();
    }

    void OnInitProperty(framework::UIWindowProperty& property) override;
    void OnBeforeShow(const framework::Qir_WindowParamPtr& showData) override;
    void OnAfterHide(const framework::Qir_WindowParamPtr& hideData) override;
    engine::GameObject* AnimatedBody() const override { return aniTransform.Get(); }

    engine::Handle<engine::GameObject> aniTransform;
};

}  // namespace hushvale
