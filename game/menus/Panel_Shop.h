#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/windows/Qir_AWindow.h"

namespace engine {
class Button;
class ComponentRegistry;
class Text;
}  // namespace engine

namespace hushvale {

class ImgStateCtr;
class ShopPanelParent;

// The shop of the main menu, one page per tab: the workshop, where special props are bought
// with special coins into the stock the build menu builds from, and the pets, unlocked by a
// rewarded video and equipped to follow the survivor in the next matches.
class Panel_Shop final : public framework::Qir_AWindow {
public:
    static constexpr std::string_view kUIResPath = "UI/Prefabs/Panel_Shop/Panel_Shop";
    static constexpr float kBgMaskAlpha = 0.8f;

    static void Register(engine::ComponentRegistry& registry);

    void OnClickCloseBtn() { Hide(); }
    void OnClickTopItem(ImgStateCtr& tab);
    void SetDefaultBuildUIState();
    // Shows the pages whose names contain `name` and hides the others.
    void OpenSingleBuildUI(std::string_view name);
    void OnUserCoinChange(int specialCoin, int ghostCoin);

    // The tab button of that name ("Workshop", "Pets"); null when none.
    engine::Button* Tab(std::string_view name) const;
    template <class Page>
    Page* FindPage() const {
        for (const engine::Handle<ShopPanelParent>& page : mSpecialPanelList) {
            if (auto* found = dynamic_cast<Page*>(page.Get())) return found;
        }
        return nullptr;
    }

protected:
    void OnInitProperty(framework::UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const framework::Qir_WindowParamPtr& showData) override;

private:
    void ShowSavedCoins();

    engine::Handle<engine::Text> specialCoinText;
    engine::Handle<engine::Button> closeBtn;
    std::vector<engine::Handle<ImgStateCtr>> mTopBtnList;
    std::vector<engine::Handle<ShopPanelParent>> mSpecialPanelList;
    engine::Handle<ImgStateCtr> defaultTopBtn;
    engine::Handle<ShopPanelParent> defaultSpecialPanel;
};

}  // namespace hushvale
