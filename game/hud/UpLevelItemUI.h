#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/resources/ComponentTypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hud/ImgStateCtr.h"

namespace engine {
class Button;
class ComponentRegistry;
}  // namespace engine

namespace hushvale {

class Panel_Game;
struct PropConfig;
struct SingleProp;

// One buy entry of the build and upgrade menus: a prop at one level with its picture, name,
// what it does, its price, and a buy button greyed while the player cannot have it. This
// plain entry raises the prop on the tapped place.
class UpLevelItemUI : public engine::Component {
public:
    static void Register(engine::ComponentRegistry& registry);

    virtual void OnClickBuy();
    // Name, picture, description and prices of the prop at that level.
    virtual void SetItem(std::string_view propName, int level);
    virtual void UpdatePriceInfo();
    // The buy button's look follows what the player's room can afford now.
    virtual void RefreshState();

    const PropConfig* ShownConfig() const { return mPropConfig; }
    const SingleProp* ShownRecord() const { return m_singleProp; }
    // True when the buy button shows its affordable look.
    bool IsAffordable() const;
    engine::Button* BuyButton() const;

protected:
    template <class C>
    static engine::ComponentTypeBuilder<C> RegisterFields(engine::ComponentTypeBuilder<C> builder) {
        builder.Field("PropNameText", &UpLevelItemUI::PropNameText)
            .Field("PropDescription", &UpLevelItemUI::PropDescription)
            .Field("priceCoinText", &UpLevelItemUI::priceCoinText)
            .Field("priceCoinImg", &UpLevelItemUI::priceCoinImg)
            .Field("pricePowerText", &UpLevelItemUI::pricePowerText)
            .Field("pricePowerImg", &UpLevelItemUI::pricePowerImg)
            .Field("defaultSpriteRender", &UpLevelItemUI::defaultSpriteRender)
            .Field("headSpriteRender", &UpLevelItemUI::headSpriteRender)
            .Field("buyState", &UpLevelItemUI::buyState);
        return builder;
    }

    void Awake() override { OnCreated(); }
    // Wires the buy button.
    virtual void OnCreated();
    // False, showing nothing new, when the prop or that level is not configured.
    bool UpdateBaseInfo(std::string_view propName, int level);
    // The shown prop and level again, in the current language.
    void RefillTexts();
    void SetDescription(const std::string& text);
    void SetAffordable(bool affordable);
    // Coins and power of the player's survivor cover the shown level's price and its
    // prerequisite stands; false while the survivor has no room.
    bool CanAffordShown() const;
    Panel_Game* Hud() const;

    engine::Handle<engine::Text> PropNameText;
    engine::Handle<engine::Text> PropDescription;
    engine::Handle<engine::Text> priceCoinText;
    engine::Handle<engine::Image> priceCoinImg;
    engine::Handle<engine::Text> pricePowerText;
    engine::Handle<engine::Image> pricePowerImg;
    engine::Handle<engine::Image> defaultSpriteRender;
    engine::Handle<engine::Image> headSpriteRender;
    engine::Handle<ImgStateCtr> buyState;
    const PropConfig* mPropConfig = nullptr;  // owned by ConfigController for the run
    const SingleProp* m_singleProp = nullptr;
    std::string mShownPropName;
    int mShownLevel = 0;

private:
    void ShowPicture(const SingleProp& record);
};

}  // namespace hushvale
