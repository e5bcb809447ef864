#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/resources/SpriteRef.h"
#include "game/popups/AnimatedPopup.h"

namespace engine {
class Button;
class ComponentRegistry;
class GameObject;
}  // namespace engine

namespace hushvale {

class StarItem;

// The rating prompt after a finished match: one to five stars, then a confirm button that
// fades in with the first star, in place of the line asking for one. Every star sends the
// player to the game's page; fewer open the feedback window. Closed without a rating, it comes
// again after the next match.
class Panel_Comment final : public AnimatedPopup {
public:
    static constexpr std::string_view kUIResPath = "UI/Prefabs/Panel_Comment/Panel_Comment";
    static constexpr float kRateButtonFadeSeconds = 0.5f;

    static void Register(engine::ComponentRegistry& registry);

    int StarCount() const { return _starCount; }
    const std::vector<engine::Handle<StarItem>>& Stars() const { return _starItems; }
    engine::Button* RateButton() const;

protected:
    void OnInitProperty(framework::UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const framework::Qir_WindowParamPtr& showData) override;
    engine::GameObject* AnimatedBody() const override;

private:
    void InitStarItems();
    void SetStarCount(int count);
    void OnStarItemBtnClick(const StarItem& star);
    void OnRateBtnClick();

    engine::Handle<engine::GameObject> bg;
    engine::Handle<engine::GameObject> starGroup;
    engine::Handle<engine::Button> rateBtn;
    engine::Handle<engine::GameObject> rateHint;
    engine::Handle<engine::Button> closeBtn;
    engine::SpriteRef sprite_star;
    engine::SpriteRef sprite_emptyStar;
    int _starCount = 0;
    std::vector<engine::Handle<StarItem>> _starItems;
};

}  // namespace hushvale
