/*
 * Shows the rank at which the player died and turns the two buttons into leaving or watching on.
 * The rank is read from the running match at each showing, and the text is built from a localized
 * template. Leaving raises the game-over event only through the hide callback, so the popup closes
 * before the match ends.
 */
#include "game/popups/Panel_OnlineKilledGame.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/audio/QirMusicDefine.h"
#include "framework/windows/UIManager.h"
#include "game/data/LocalizationMgr.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/popups/ExitGameHelper.h"
#include "game/popups/PopupButton.h"
#include "game/data/TextSlots.h"

namespace hushvale {
namespace {


// Fills the rank into the localized sentence. kRankKey is both the lookup key and the English
// sentence, so rank 3 without a translation still reads "You are number 3!", with the number in
// red.
std::string RankText(int rank) {
    std::string text = LocalizationMgr::GetString(Panel_OnlineKilledGame::kRankKey);
    if (text.empty()) text = Panel_OnlineKilledGame::kRankKey;
    return TextSlots::Fill(std::move(text), std::to_string(rank));
}

}  // namespace

void Panel_OnlineKilledGame::Register(engine::ComponentRegistry& registry) {
    registry.Register<Panel_OnlineKilledGame>("Panel_OnlineKilledGame")
        .Field("animateRoot", &Panel_OnlineKilledGame::animateRoot)
        .Field("exitBtn", &Panel_OnlineKilledGame::exitBtn)
        .Field("watchBtn", &Panel_OnlineKilledGame::watchBtn)
        .Field("manRankResultText", &Panel_OnlineKilledGame::manRankResultText);
}

engine::Text* Panel_OnlineKilledGame::ManRankResultText() const {
    return manRankResultText.Get();
}

engine::GameObject* Panel_OnlineKilledGame::AnimatedBody() const {
    return animateRoot.Get();
}

void Panel_OnlineKilledGame::OnInitProperty(framework::UIWindowProperty& property) {
    property.windowType = framework::UIWindowType::Top;
    property.bgMaskMode = framework::UIWindowBgMaskMode::Black;
    property.bgMaskAlpha = kMaskAlpha;
}

void Panel_OnlineKilledGame::OnInit() {
    PopupButton::Bind(*this, exitBtn.Get(), framework::QirMusicDefine::CommonConfirm,
                      [this] { OnClickExitBtn(); });
    PopupButton::Bind(*this, watchBtn.Get(), framework::QirMusicDefine::CloseWindow,
                      [this] { OnClickCloseBtn(); });
}

void Panel_OnlineKilledGame::OnBeforeShow(const framework::Qir_WindowParamPtr& /*showData*/) {
    const GameMain* match = GameMain::InstanceNotAutoCreate();
    // With no match running the rank falls back to kFirstDeathRank, so the text is set anew and
    // does not keep an earlier number.
    const int rank = match ? match->DeathRank() : GameMain::kFirstDeathRank;
    if (engine::Text* text = manRankResultText.Get()) text->SetText(RankText(rank));
}

void Panel_OnlineKilledGame::OnClickExitBtn() {
    // The event is passed as the hide callback rather than raised here, as raising it now would
    // end the match under a popup still closing. The false marks the match as lost.
    if (framework::UIManager* ui = framework::UIManager::Instance())
        ui->HideWindow<Panel_OnlineKilledGame>(
            ExitGameHelper::WhileSameMatch([] { GameResponse::OnGameOver.Raise(false); }));
}

void Panel_OnlineKilledGame::OnClickCloseBtn() {
    Hide();
    ExitGameHelper::CancleExitGame();
}

}  // namespace hushvale
