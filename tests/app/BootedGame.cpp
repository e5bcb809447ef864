/*
 * Waits for the boot in the constructor; both accessors then go through singletons that must
 * already exist.
 */
#include "BootedGame.h"

#include "game/data/GameSaveController.h"
#include "game/match/GameMain.h"

BootedGame::BootedGame() {
    EXPECT_TRUE(script.WaitForBoot());
}

hushvale::GameData& BootedGame::Save() {
    return hushvale::GameSaveController::Instance()->GData();
}

hushvale::BaseCharactor& BootedGame::Me() {
    return *hushvale::GameMain::Instance()->MineManCharactor();
}
