/*
 * Runs the shop window: a row of tabs, the pages they switch between, and the special-coin
 * balance. Each showing refreshes the balance from the save and returns to the default tab and
 * page. A pressed tab lights itself, then opens pages by matching its object's name against
 * theirs, so those names are part of the wiring. Between showings the balance follows the
 * coin-change event.
 */
#include "game/menus/Panel_Shop.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/audio/QirMusicDefine.h"
#include "game/data/GameData.h"
#include "game/hud/ImgStateCtr.h"
#include "game/match/GameResponse.h"
#include "game/menus/MenuServices.h"
#include "game/menus/PetShopPanel.h"
#include "game/menus/SpecialShopPanel.h"
#include "game/popups/PopupButton.h"

namespace hushvale {
// Registers both page types as well, so registering the shop is enough for its pages.
void Panel_Shop::Register(engine::ComponentRegistry& registry) {
    SpecialShopPanel::Register(registry);
    PetShopPanel::Register(registry);
    registry.Register<Panel_Shop>("Panel_Shop")
        .Field("specialCoinText", &Panel_Shop::specialCoinText)
        .Field("closeBtn", &Panel_Shop::closeBtn)
        .Field("mTopBtnList", &Panel_Shop::mTopBtnList)
        .Field("mSpecialPanelList", &Panel_Shop::mSpecialPanelList)
        .Field("defaultTopBtn", &Panel_Shop::defaultTopBtn)
        .Field("defaultSpecialPanel", &Panel_Shop::defaultSpecialPanel);
}

void Panel_Shop::OnInitProperty(framework::UIWindowProperty& property) {
    property.windowType = framework::UIWindowType::Popup;
    property.bgMaskMode = framework::UIWindowBgMaskMode::Black;
    property.bgMaskAlpha = kBgMaskAlpha;
}

void Panel_Shop::OnInit() {
    for (const engine::Handle<ImgStateCtr>& tab : mTopBtnList) {
        ImgStateCtr* state = tab.Get();
        engine::Button* button = state ? state->gameObject().GetComponent<engine::Button>() : nullptr;
        // The handler captures the handle, not the pointer, and resolves it on each press, so a
        // tab destroyed in the meantime is ignored.
        PopupButton::Bind(*this, button, framework::QirMusicDefine::SwitchPage,
                          [this, tab] {
                              if (ImgStateCtr* pressed = tab.Get()) OnClickTopItem(*pressed);
                          });
    }
    PopupButton::Bind(*this, closeBtn.Get(), framework::QirMusicDefine::CloseWindow, [this] { OnClickCloseBtn(); });
    GameResponse::OnUserCoinChange.Subscribe(*this, [this](int special, int ghost) { OnUserCoinChange(special, ghost); });
    ShowSavedCoins();
}

void Panel_Shop::OnBeforeShow(const framework::Qir_WindowParamPtr&) {
    ShowSavedCoins();
    SetDefaultBuildUIState();
}

// Also on every showing: not every change of the balance is announced.
void Panel_Shop::ShowSavedCoins() {
    const GameData* save = MenuServices::SaveData();
    OnUserCoinChange(save ? save->SpecialCoin : 0, save ? save->GhostCoin : 0);
}

// Compares by identity, so exactly the tab and page named as defaults are turned on. If a default
// is unset, nothing in that list matches and all of it is turned off.
void Panel_Shop::SetDefaultBuildUIState() {
    for (const engine::Handle<ImgStateCtr>& tab : mTopBtnList) {
        if (ImgStateCtr* state = tab.Get()) state->SetState(state == defaultTopBtn.Get());
    }
    for (const engine::Handle<ShopPanelParent>& page : mSpecialPanelList) {
        if (ShopPanelParent* shown = page.Get()) shown->Show(shown == defaultSpecialPanel.Get());
    }
}

// Sets every tab, not just the pressed one, so the tab lit before goes dark.
void Panel_Shop::OnClickTopItem(ImgStateCtr& pressed) {
    for (const engine::Handle<ImgStateCtr>& tab : mTopBtnList) {
        if (ImgStateCtr* state = tab.Get()) state->SetState(state == &pressed);
    }
    OpenSingleBuildUI(pressed.gameObject().name());
}

// Shows each page whose object name contains the tab's name and hides the others. A tab called
// "Pet" would open a page called "PetPage". The match is case-sensitive, and a tab name contained
// in two page names would show both.
void Panel_Shop::OpenSingleBuildUI(std::string_view name) {
    for (const engine::Handle<ShopPanelParent>& page : mSpecialPanelList) {
        if (ShopPanelParent* shown = page.Get())
            shown->Show(shown->gameObject().name().find(name) != std::string::npos);
    }
}

// The event carries both balances, but only the special coins are shown here; the ghost coins are
// ignored.
void Panel_Shop::OnUserCoinChange(int specialCoin, int) {
    if (engine::Text* coins = specialCoinText.Get()) coins->SetText(std::to_string(specialCoin));
}

// Finds a tab's button by its exact object name, unlike the partial match used for pages. Returns
// null when no live tab has that name or the tab has no Button, so callers must check.
engine::Button* Panel_Shop::Tab(std::string_view name) const {
    for (const engine::Handle<ImgStateCtr>& tab : mTopBtnList) {
        if (ImgStateCtr* state = tab.Get(); state && state->gameObject().name() == name)
            return state->gameObject().GetComponent<engine::Button>();
    }
    return nullptr;
}

}  // namespace hushvale
