/*
 * Forwards both calls to the lobby window, fetched afresh each time without creating a window
 * manager, so no pointer to the lobby is kept.
 */
#include "game/menus/MatchHelper.h"

#include "framework/windows/UIManager.h"
#include "game/menus/Panel_Match.h"

namespace hushvale {
namespace {

Panel_Match* Lobby() {
    framework::UIManager* ui = framework::UIManager::InstanceNotAutoCreate();
    return ui ? ui->GetWindow<Panel_Match>() : nullptr;
}

}  // namespace

void MatchHelper::PreMatch() {
    if (Panel_Match* lobby = Lobby()) lobby->PreMatch();
}

void MatchHelper::ClearPreMatch() {
    if (Panel_Match* lobby = Lobby()) lobby->ClearPreMatch();
}

}  // namespace hushvale
