#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/Button.h"
#include "game/hud/OfferPopup.h"

namespace hushvale {

// An offer's confirmation over a held match: "use" hands over to the caller, who asks for the
// video; "cancel" just closes.
class ConfirmOfferPopup : public OfferPopup {
public:
    // Shows the popup; `callBack` runs when the player chooses to use the offer.
    void SetData(std::function<void()> callBack);
    void OnClickUse();
    void OnClickCancel();

protected:
    template <class C>
    static engine::ComponentTypeBuilder<C> RegisterFields(engine::ComponentTypeBuilder<C> builder) {
        OfferPopup::RegisterFields(builder)
            .Field("useButton", &ConfirmOfferPopup::useButton)
            .Field("cancelButton", &ConfirmOfferPopup::cancelButton);
        return builder;
    }

    void OnInit() override;
    // The popup itself shows itself, by its own class.
    virtual void ShowPopup() = 0;

private:
    engine::Handle<engine::Button> useButton;
    engine::Handle<engine::Button> cancelButton;
    std::function<void()> useButtonCallBack;
};

}  // namespace hushvale
