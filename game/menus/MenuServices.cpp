/*
 * Gives the menu screens one short way to the save, sounds, interface sprites and translated
 * texts. The save and music controllers are looked up on each call and not created here, so a call
 * made too early does nothing or returns null.
 */
#include "game/menus/MenuServices.h"

#include "framework/audio/QirMusicMgr.h"
#include "game/data/GameSaveController.h"
#include "game/data/LocalizationMgr.h"
#include "game/world/WorldSprites.h"
#include "game/data/TextSlots.h"

namespace hushvale {

GameData* MenuServices::SaveData() {
    GameSaveController* save = GameSaveController::InstanceNotAutoCreate();
    return save ? &save->GData() : nullptr;
}

void MenuServices::Save() {
    if (GameSaveController* save = GameSaveController::InstanceNotAutoCreate()) save->Save();
}

void MenuServices::PlaySound(std::string_view clip) {
    if (framework::QirMusicMgr* music = framework::QirMusicMgr::InstanceNotAutoCreate())
        music->PlaySound2D(clip);
}

engine::SpritePtr MenuServices::UiSprite(std::string_view name) {
    return WorldSprites::Get(name, AtlasType::UI);
}

std::string MenuServices::Localized(std::string_view key) {
    std::string text = LocalizationMgr::GetString(key);
    return text.empty() ? std::string(key) : text;
}

std::string MenuServices::Localized(std::string_view key, int number) {
    // The temporary string lives until the call has returned, so the view into it stays valid.
    return Localized(key, std::string_view(std::to_string(number)));
}

std::string MenuServices::Localized(std::string_view key, std::string_view value) {
    // A key without a translation serves as its own template: "Room {0}" with 7 gives "Room 7".
    return TextSlots::Fill(Localized(key), value);
}

}  // namespace hushvale
