#include "game/hud/ConfirmOfferPopup.h"

#include <utility>

#include "game/popups/PopupButton.h"

namespace hushvale {
namespace {

constexpr std::string_view kUseSound = "CommonSelect #1";
constexpr std::string_view kCancelSound = "CommonClose #1";

}  // namespace

void ConfirmOfferPopup::OnInit() {
    PopupButton::Bind(*this, useButton.Get(), kUseSound, [this] { OnClickUse(); });
    PopupButton::Bind(*this, cancelButton.Get(), kCancelSound, [this] { OnClickCancel(); });
}

void ConfirmOfferPopup::SetData(std::function<void()> callBack) {
    useButtonCallBack = std::move(callBack);
    ShowPopup();
}

// The callback is used once: a second tap before the popup closed asks nothing more.
void ConfirmOfferPopup::OnClickUse() {
    if (std::function<void()> use = std::exchange(useButtonCallBack, nullptr)) use();
    Hide();
}

void ConfirmOfferPopup::OnClickCancel() {
    useButtonCallBack = nullptr;
    Hide();
}

}  // namespace hushvale
