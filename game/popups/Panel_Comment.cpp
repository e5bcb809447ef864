/*
 * Runs the star prompt from an empty row to a confirmed rating. OnInit wires the buttons and
 * numbers the stars; each showing clears the count, a star press sets it, and the confirm button
 * saves and reports it before choosing the next window. The count in _starCount is the one state
 * these steps share, and SetStarCount keeps the star pictures in step with it.
 */
#include "game/popups/Panel_Comment.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/audio/QirMusicDefine.h"
#include "framework/audio/QirMusicMgr.h"
#include "framework/templates/EngineComponentTypes.h"
#include "framework/windows/UIManager.h"
#include "game/data/GameSaveController.h"
#include "game/popups/OrvelHelper.h"
#include "game/popups/Panel_CommentTip.h"
#include "game/popups/PopupButton.h"
#include "game/popups/StarItem.h"
#include "game/services/EventMgr.h"

namespace hushvale {

void Panel_Comment::Register(engine::ComponentRegistry& registry) {
    // Registers the star component along with the panel, since the prompt looks its stars up as
    // StarItem components.
    StarItem::Register(registry);
    registry.Register<Panel_Comment>("Panel_Comment")
        .Field("bg", &Panel_Comment::bg)
        .Field("starGroup", &Panel_Comment::starGroup)
        .Field("rateBtn", &Panel_Comment::rateBtn)
        .Field("rateHint", &Panel_Comment::rateHint)
        .Field("closeBtn", &Panel_Comment::closeBtn)
        .Field("sprite_star", &Panel_Comment::sprite_star)
        .Field("sprite_emptyStar", &Panel_Comment::sprite_emptyStar);
}

void Panel_Comment::OnInitProperty(framework::UIWindowProperty& property) {
    property.windowType = framework::UIWindowType::Popup2;
    property.bgMaskMode = framework::UIWindowBgMaskMode::Black;
}

void Panel_Comment::OnInit() {
    PopupButton::Bind(*this, rateBtn.Get(), framework::QirMusicDefine::OkButton, [this] { OnRateBtnClick(); });
    PopupButton::Bind(*this, closeBtn.Get(), framework::QirMusicDefine::CloseWindow, [this] { Hide(); });
    InitStarItems();
}

// The stars wire their own buttons right after this, as the window's listeners.
void Panel_Comment::InitStarItems() {
    // Emptied first because the list's size numbers the stars below; leftovers would shift every
    // Suffix and Id.
    _starItems.clear();
    engine::GameObject* group = starGroup.Get();
    if (!group) return;
    for (StarItem* star : group->GetComponentsInChildren<StarItem>(false)) {
        // Suffix counts from 0 and Id from 1, so the third star found gets Suffix 2 and Id 3, and
        // pressing it means a rating of 3. The order in which the group returns its children
        // therefore decides the ratings.
        star->Suffix = static_cast<int>(_starItems.size());
        star->Id = star->Suffix + 1;
        star->BtnHandler = [this](const StarItem& pressed) { OnStarItemBtnClick(pressed); };
        _starItems.emplace_back(star);
    }
}

// Clears what an earlier showing left behind: the confirm button stays hidden until a star is
// pressed, so a count of 0 cannot be confirmed by pressing it.
void Panel_Comment::OnBeforeShow(const framework::Qir_WindowParamPtr&) {
    SetStarCount(0);
    if (engine::Button* rate = rateBtn.Get()) rate->gameObject().SetActive(false);
    if (engine::GameObject* hint = rateHint.Get()) hint->SetActive(true);
}

engine::Button* Panel_Comment::RateButton() const {
    return rateBtn.Get();
}

engine::GameObject* Panel_Comment::AnimatedBody() const {
    return bg.Get();
}

void Panel_Comment::SetStarCount(int count) {
    _starCount = count;
    // A count of 3 fills indexes 0 to 2 and empties the rest. Stars that are gone or have no image
    // are skipped.
    for (size_t i = 0; i < _starItems.size(); ++i) {
        StarItem* star = _starItems[i].Get();
        engine::Image* image = star ? star->StarImage() : nullptr;
        if (image)
            image->SetSprite(framework::EngineComponentTypes::ResolveSprite(
                static_cast<int>(i) < count ? sprite_star : sprite_emptyStar));
    }
}

void Panel_Comment::OnStarItemBtnClick(const StarItem& star) {
    if (IsLock()) return;
    if (framework::QirMusicMgr* music = framework::QirMusicMgr::InstanceNotAutoCreate())
        music->PlaySound2D(framework::QirMusicDefine::Star);
    SetStarCount(star.Id);
    engine::Button* rate = rateBtn.Get();
    // Only the first star of a showing gets past here; later presses change the count without
    // restarting the fade.
    if (!rate || rate->gameObject().activeSelf()) return;
    rate->gameObject().SetActive(true);
    if (engine::GameObject* hint = rateHint.Get()) hint->SetActive(false);
    auto* group = rate->GetComponent<engine::CanvasGroup>();
    if (!group) return;
    // Must be 0 before the tween starts, as the tween reads its starting alpha through the getter.
    group->SetAlpha(0.0f);
    engine::Tween::To<float>(
        *group, [group] { return group->alpha(); }, [group](float alpha) { group->SetAlpha(alpha); }, 1.0f,
        kRateButtonFadeSeconds);
}

void Panel_Comment::OnRateBtnClick() {
    if (GameSaveController* save = GameSaveController::InstanceNotAutoCreate()) {
        save->SetCommentStartCount(_starCount);
        save->Save();
    }
    EventMgr::SendStandard_Rated(_starCount);
    // Full marks means as many stars as the template holds: with five, a 4 opens the feedback
    // window and a 5 the game's page.
    if (_starCount < static_cast<int>(_starItems.size())) {
        Hide();
        if (framework::UIManager* ui = framework::UIManager::Instance()) ui->ShowWindow<Panel_CommentTip>();
    } else {
        OrvelHelper::TurnToRate();
        Hide();
    }
}

}  // namespace hushvale
