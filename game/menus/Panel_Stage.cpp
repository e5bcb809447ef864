/*
 * Fills a scrolling window with one pooled button per record of the stage table and turns a press
 * into a stage start or a tip. OnInit looks the table up and hides the template; each show then
 * runs Refresh, which hands the old buttons back to the pool and deals them out again from the
 * saved progress. Refresh alone chooses between open and locked and fixes the choice in the
 * button's callback, so new progress shows only after the next Refresh.
 */
#include "game/menus/Panel_Stage.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/audio/QirMusicDefine.h"
#include "framework/pools/PoolTemplate.h"
#include "framework/pools/Qir_UIPoolHandle.h"
#include "game/data/ConfigController.h"
#include "game/data/GameData.h"
#include "game/match/OneNightController.h"
#include "game/menus/MenuServices.h"
#include "game/menus/StageButton.h"
#include "game/popups/PopupButton.h"
#include "game/popups/TipController.h"

namespace hushvale {
namespace {

constexpr std::string_view kLevelKey = "Level {0}";
constexpr std::string_view kClickedLog = "我点击了";
constexpr std::string_view kLockedTip = "Win the stage before this one to open it";
constexpr int kLockedTipSeconds = 1;

}  // namespace

void Panel_Stage::Register(engine::ComponentRegistry& registry) {
    StageButton::Register(registry);
    registry.Register<Panel_Stage>("Panel_Stage")
        .Field("stageButton", &Panel_Stage::stageButton)
        .Field("backButton", &Panel_Stage::backButton)
        .Field("buttonParent", &Panel_Stage::buttonParent)
        .Field("scrollRect", &Panel_Stage::scrollRect);
}

void Panel_Stage::OnInitProperty(framework::UIWindowProperty& property) {
    property.windowType = framework::UIWindowType::Popup;
    property.bgMaskMode = framework::UIWindowBgMaskMode::Normal;
}

void Panel_Stage::OnInit() {
    const ConfigController* controller = ConfigController::Instance();
    config = controller ? controller->GetStageConfig() : nullptr;
    // The template only serves as the pool's source; hidden, it does not stand in the list as a
    // stage of its own.
    if (StageButton* original = stageButton.Get()) original->gameObject().SetActive(false);
    PopupButton::Bind(*this, backButton.Get(), framework::QirMusicDefine::CloseWindow, [this] { Hide(); });
}

void Panel_Stage::OnAfterShow(const framework::Qir_WindowParamPtr&) {
    Refresh();
}

void Panel_Stage::Refresh() {
    // Has to come before the takes below: they can then reuse these buttons, and a second show
    // does not add a second set to the list.
    PutBackAll();
    StageButton* original = stageButton.Get();
    engine::RectTransform* parent = buttonParent.Get();
    const GameData* save = MenuServices::SaveData();
    // The old buttons are already gone here, so a failure leaves an empty list instead of an
    // outdated one.
    if (!config || !original || !parent || !save) {
        engine::Log::Error("Panel_Stage: no stage table, button template or list to show");
        return;
    }
    for (const Stage& stage : config->stageList) {
        auto* button = dynamic_cast<StageButton*>(PoolSet().TakeOut(framework::PoolTemplate(original->gameObject())));
        if (!button) continue;
        button->transform().SetParent(&parent->transform(), false);
        // A reused button may still hold its former place among the children; moving each one to
        // the end in turn gives the order of the table, which Buttons relies on.
        button->transform().SetAsLastSibling();
        // Copied so that the callbacks, which run long after this loop, hold the number itself.
        const int id = stage.ID;
        const std::string text = MenuServices::Localized(kLevelKey, id);
        // With a saved stage of 3, ids 1 to 3 are open, since 3 < 3 is false, and id 4 is locked.
        if (save->stage < id)
            button->SetData(text, true, [this, id] { StartStage_lock(id); });
        else
            button->SetData(text, false, [this, id] { StartStage_Unlock(id); });
    }
    if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->SetNormalizedPosition({1.0f, 1.0f});
}

void Panel_Stage::PutBackAll() {
    if (engine::RectTransform* parent = buttonParent.Get()) {
        // Passing true also finds inactive buttons. The template may lie under the same parent and
        // must not enter the pool, as Refresh still needs it.
        for (StageButton* button : parent->gameObject().GetComponentsInChildren<StageButton>(true)) {
            if (button != stageButton.Get()) PoolSet().PutBack(button);
        }
    }
}

std::vector<StageButton*> Panel_Stage::Buttons() const {
    std::vector<StageButton*> buttons;
    if (engine::RectTransform* parent = buttonParent.Get()) {
        for (StageButton* button : parent->gameObject().GetComponentsInChildren<StageButton>(false))
            buttons.push_back(button);
    }
    return buttons;
}

void Panel_Stage::StartStage_Unlock(int id) {
    // Progress is not tested here; the id is trusted to come from a button that Refresh made open.
    if (OneNightController* stages = OneNightController::Instance()) stages->StartOneNightLevel(id);
    engine::Log::Info(std::string(kClickedLog) + std::to_string(id));
}

// A locked stage cannot be started; the tip says how it opens.
void Panel_Stage::StartStage_lock(int id) {
    TipController::ShowTip(MenuServices::Localized(kLockedTip), kLockedTipSeconds);
    engine::Log::Info(std::string(kClickedLog) + std::to_string(id));
}

}  // namespace hushvale
